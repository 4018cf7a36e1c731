#pragma once
// The 32-bit items of a window's property (windows, atoms, cardinals, hints), as the desktop tests'
// own X clients read them: empty when the window has no such property of that type, or is gone.

#include <vector>

struct _XDisplay;

namespace desktop {

// `type` is the property's type atom, or 0 (AnyPropertyType) for any.
std::vector<unsigned long> PropertyItems(_XDisplay *x, unsigned long window, const char *property, unsigned long type);

}  // namespace desktop
