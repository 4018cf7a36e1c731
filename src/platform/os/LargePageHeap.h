#pragma once
// The heap in large pages. A program that fills tens of megabytes at its start (form trees,
// controls, decoded pictures, window images) pays a page fault for every 4 KiB it touches for the
// first time, and under a virtual machine each fault costs about as much as filling the page
// many times over. From this call on the GUI thread's heap grows in steps the kernel may back
// with 2 MiB pages (one fault each), large blocks come from that heap instead of mappings of
// their own that each fault anew, and memory freed is kept for the next blocks rather than
// handed back and faulted in again.
//
// Call it once, early in the program's start, before the large allocations. It changes how
// memory is placed, never what is allocated: every allocation behaves as before. Where the
// system has no large pages, or refuses the advice, it leaves things as they were.

namespace os {

void UseLargePagesForHeap();

}  // namespace os
