// What a screen reader reads of the view's widgets through Qt's accessibility interface, where
// Qt's own interfaces say too little: the tab control exposes each tab as a page tab named by
// its caption, and a combo is named by its label's caption (Qt names a combo by its text on
// this platform) with its text as its value. The other widgets keep Qt's own interfaces and
// are named by the view (their accessible name and description).
#pragma once

namespace qtview {

// Installs our interfaces into Qt's accessibility; once for the application, later calls do
// nothing.
void installAccessibility();

} // namespace qtview
