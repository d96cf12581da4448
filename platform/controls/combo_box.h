// The combo box: a drop-down combo (editable text) or a drop-down list, with entries carrying
// item data. Choosing an entry, by code or by the user, sets the text and raises Click only;
// ListIndex -1 empties the text; assigning Text raises Change (the selection drops first,
// silently); a user's edit drops the selection silently, then raises Change. No event for an
// unchanged value. The user's edits of the text undo and redo as in a text box; code changing
// the text (assigning it, choosing an entry, clearing the list) forgets them.
#pragma once

#include "platform/controls/edit_history.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/items_control.h"

#include <string>
#include <string_view>

namespace controls {

enum ComboStyle : int {
    vbComboDropdown = 0,
    vbComboSimple = 1,
    vbComboDropdownList = 2,
};

// The entries (AddItem, List, ItemData, NewIndex, Clear...) are ItemsControl's.
class ComboBox : public ItemsControl {
public:
    ComboBox(Form& form, std::string name, int index = -1);

    int style() const { return style_; }
    void setStyle(int v);
    bool locked() const { return locked_; }
    void setLocked(bool v);
    // Locked, and the entries' styles.
    void applyStyle(unsigned styles) override;

    // Selects an entry (Click when the selection changed); -1 selects nothing and empties the
    // text. 0 on an empty list does nothing. Other indexes outside the list raise 380.
    void setListIndex(int v);

    const std::string& text() const { return edit_.text(); }
    // Raises Change when the text changed; the selection drops to -1 silently first.
    void setText(const std::string& v);

    // The first entry beginning with the prefix, letter case ignored (-1 none or empty).
    int findPrefix(std::string_view prefix) const { return items_.findPrefix(prefix); }

    int selStart() const { return edit_.selStart(); }
    // Where the selection began, and its moving end, as in a text box.
    int selAnchor() const { return edit_.anchor(); }
    int selCaret() const { return edit_.caret(); }
    void setSelStart(int v);
    int selLength() const { return edit_.selLength(); }
    void setSelLength(int v);
    std::string selText() const { return edit_.selText(); }
    void setSelText(const std::string& v);

    void typeCharacter(int keyAscii) override;
    // A click on the control itself raises nothing; choosing an entry does.
    void userClick() override;
    void pressNavigationKey(int keyCode, int shift) override;
    void pasteText(std::string_view text) override;
    void cutSelection() override;
    void focusEntered(bool byKeyboardOrCode) override;

    // Whether a paste into the text is typed, each character offered to KeyPress first, as in
    // a text box (TextBox::setPasteTyped); pasteIndex() as there.
    bool pasteTyped() const { return pasteTyped_; }
    void setPasteTyped(bool v) { pasteTyped_ = v; }
    int pasteIndex() const { return pasteIndex_; }

    // The user chooses an entry from the drop-down (Click when it changed).
    void userChoose(int index);

private:
    // Whether the text takes edits: not on a drop-down list, nor while Locked.
    bool editable() const { return style_ != vbComboDropdownList && !locked_; }
    // Takes a changed text: the selection drops silently, then Change. An unchanged text
    // changes nothing, the caret included. A user's edit (`kind` set) goes into the undo
    // history; code's clears it.
    void userEdit(const std::optional<EditText::Edit>& edit, std::optional<EditHistory::Kind> kind);
    // Ctrl+Z, or with `redo` Ctrl+Y.
    void undo(bool redo);
    // The text was edited by the user: the selection drops silently, then Change.
    void tellUserEdit();
    void currentEntryRemoved() override;
    void entriesCleared() override;

    int style_ = vbComboDropdown;
    bool locked_ = false;
    EditText edit_;
    EditHistory history_;
    bool pasteTyped_ = false;
    int pasteIndex_ = -1;
};

} // namespace controls
