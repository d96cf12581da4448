// A paste typed character by character, for the text and combo boxes whose keys are filtered:
// each pasted character is offered to the control's KeyPress and, unless cancelled there, typed,
// so that a paste puts into the box nothing that typing could not. The control types them in
// place and tells of the whole paste once, as one edit.
#pragma once

#include <functional>
#include <string_view>

namespace controls {

class Control;

// `type` types one character (the one KeyPress left, or Enter) into the control, raising no
// event. A line break types Enter in a multi-line box and ends the paste in a one-line box;
// other control characters are dropped. The paste ends early when the control loses the focus
// or `canType` turns false meanwhile. While a character is offered to KeyPress, `pasteIndex`
// holds how many were offered before it (0 for the first); -1 at any other time.
void typePaste(Control& control, std::string_view text, bool multiLine,
               const std::function<bool()>& canType, int& pasteIndex,
               const std::function<void(int)>& type);

} // namespace controls
