#pragma once
// What the desktop tests' own X clients read of a window's properties and how they ask the window
// manager for a change, as a pager or a task bar does.

#include <initializer_list>
#include <vector>

struct _XDisplay;

namespace desktop {

// The 32-bit items of a window's property (windows, atoms, cardinals, hints): empty when the window
// has no such property of that type, or is gone. `type` is the property's type atom, or 0
// (AnyPropertyType) for any.
std::vector<unsigned long> PropertyItems(_XDisplay *x, unsigned long window, const char *property, unsigned long type);

// Sends the window manager a client message `message` about the window, with up to five items.
void AskWindowManager(_XDisplay *x, unsigned long window, const char *message, std::initializer_list<long> items);

}  // namespace desktop
