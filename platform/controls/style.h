// The looks and states a window's design gives its controls, as one bit set that
// Control::applyStyle applies (a form's design lists them per control or per range of array
// members), and the alignment values of the controls that show text. Every control takes
// Hidden, Disabled and NoTabStop; each other style only on the kinds named beside it.
#pragma once

namespace controls {

enum Style : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    NoTabStop = 1u << 2,
    Locked = 1u << 3,       // text box, combo box
    MultiLine = 1u << 4,    // text box, with a vertical scroll bar
    Sorted = 1u << 5,       // combo box, list box
    CheckBoxes = 1u << 6,   // list box: a check box before each entry
    RightAligned = 1u << 7, // label, text box
    Centred = 1u << 8,      // label, text box
    Bold = 1u << 9,         // label, check box, frame, command button, tab control, text,
                            // combo and list box
    Heading = 1u << 10,     // label: bold underlined type, centred
    Password = 1u << 11,    // text box: every character shown as "*"
};

// Alignment of a label's, a text box's or a check box's text (a check box: Left or Right).
enum Alignment : int {
    vbLeftJustify = 0,
    vbRightJustify = 1,
    vbCenter = 2,
};

} // namespace controls
