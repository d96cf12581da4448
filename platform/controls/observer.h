// How a view learns of changes in the model: one observer per screen, told which property of
// which control or form changed, and for the entries of a list or combo which entry. The view
// reads the new value from the model; the model never depends on what the observer does.
#pragma once

namespace controls {

class Control;
class Form;

enum class Property {
    Caption,   // caption of a label, button, frame, check box, menu, form; a tab's caption
    Text,      // text of a text box or combo box (also its selection/caret)
    Selection, // SelStart/SelLength of a text box or combo box
    Geometry,  // Left/Top/Width/Height (a line's end points)
    Enabled,
    Visible,
    Colors, // BackColor, ForeColor
    Font,
    ToolTip,
    ZOrder,
    Items,     // entries of a list or combo were added, removed or cleared
    ListIndex, // the selected entry of a list or combo
    Checked,   // Selected(i) of a check-box list, Checked of a menu
    Value,     // a check box's Value, a calendar's date
    Tab,       // the tab control's current tab, a tab's enabled/visible state, the tab count
    Cells,     // the grid's shape, cells, widths, current cell
    Other,     // Locked, MaxLength, PasswordChar, Tag, TabStop, TabIndex, style flags
};

// One change to the entries of a list or combo, told right after it happened.
struct EntriesChange {
    enum class Kind {
        Added,   // the entry now at `index` was added
        Removed, // the entry that was at `index` was removed
        Text,    // the text of the entry at `index` changed
        Tick,    // the tick of the entry at `index` of a check-box list changed
        Cleared, // every entry went (`index` -1)
        Filled,  // entries were added by one fill, anywhere in the list (`index` -1)
        Gone,    // the control is being destroyed and its entries with it (`index` -1): only
                 // its address may be used
    };
    Kind kind;
    int index = -1;
};

class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    virtual void controlChanged(Control& control, Property property) = 0;
    // An entry of a list or combo changed. An observer that keeps no view of single entries
    // takes it as a change of the entries (Items), or of the ticks (Checked).
    virtual void entriesChanged(Control& control, EntriesChange change) {
        if (change.kind != EntriesChange::Kind::Gone)
            controlChanged(control, change.kind == EntriesChange::Kind::Tick ? Property::Checked
                                                                             : Property::Items);
    }
    virtual void formChanged(Form& form, Property property) = 0;
    // A form was shown, hidden, loaded or unloaded.
    virtual void formShownChanged(Form& form) = 0;
    // The focused control changed (nullptr: no control has the focus).
    virtual void focusChanged(Control* focused) = 0;
    virtual void activeFormChanged(Form* active) = 0;
    // A control is being destroyed (called from its destructor: only its address and name may
    // be used); the view drops its widget.
    virtual void controlDestroyed(Control& control) = 0;
};

} // namespace controls
