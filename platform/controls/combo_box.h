// The combo box: a drop-down combo (editable text) or a drop-down list, with entries carrying
// item data. Choosing an entry, by code or by the user, sets the text and raises Click only;
// ListIndex -1 empties the text; assigning Text raises Change (the selection drops first,
// silently); a user's edit drops the selection silently, then raises Change. No event for an
// unchanged value. The text is edited by the TextEditor that text boxes use, so the user's
// edits undo and redo as in a text box; code changing the text (assigning it, choosing an
// entry, clearing the list) forgets them, except the entry chosen or the text set while the
// combo's Change for a user's edit runs (a completion), which goes with that edit.
#pragma once

#include "platform/controls/items_control.h"
#include "platform/controls/text_editor.h"

#include <string>
#include <string_view>

namespace controls {

enum ComboStyle : int {
    vbComboDropdown = 0,
    vbComboSimple = 1,
    vbComboDropdownList = 2,
};

// The entries (AddItem, List, ItemData, NewIndex, Clear...) are ItemsControl's.
class ComboBox : public ItemsControl, private TextEditor::Owner {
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

    const std::string& text() const { return editor_.text().text(); }
    // Raises Change when the text changed; the selection drops to -1 silently first.
    void setText(const std::string& v);

    // The first entry beginning with the prefix, letter case ignored (-1 none or empty).
    int findPrefix(std::string_view prefix) const { return items_.findPrefix(prefix); }

    int selStart() const { return editor_.text().selStart(); }
    // Where the selection began, and its moving end, as in a text box.
    int selAnchor() const { return editor_.text().anchor(); }
    int selCaret() const { return editor_.text().caret(); }
    void setSelStart(int v);
    int selLength() const { return editor_.text().selLength(); }
    void setSelLength(int v);
    std::string selText() const { return editor_.text().selText(); }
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
    bool pasteTyped() const { return editor_.pasteTyped(); }
    void setPasteTyped(bool v) { editor_.setPasteTyped(v); }
    int pasteIndex() const { return editor_.pasteIndex(); }

    // The user chooses an entry from the drop-down (Click when it changed).
    void userChoose(int index);

private:
    // Whether the text takes edits: not on a drop-down list, nor while Locked.
    bool editable() const { return style_ != vbComboDropdownList && !locked_; }
    // TextEditor::Owner
    Control& control() override { return *this; }
    bool takesEdits() const override { return editable(); }
    bool isMultiLine() const override { return false; }
    int maxLengthOfEdits() const override { return 0; }
    // The text was edited by the user: the selection drops silently, then Change.
    void tellEdit() override;
    void tellSelection() override { notify(Property::Selection); }
    TextLines shownLines() override { return {}; }
    void currentEntryRemoved() override;
    void entriesCleared() override;

    int style_ = vbComboDropdown;
    bool locked_ = false;
    TextEditor editor_{*this};
};

} // namespace controls
