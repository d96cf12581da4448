// Lists and combos: entries, sorting, item data, NewIndex, Clear, the selection rules of
// combos (Click never Change when choosing; ListIndex -1 empties the text; a user's edit drops
// the selection silently, then Change) and the type-ahead search.
#include "fixture.h"

#include <algorithm>
#include <functional>

namespace controls::testing {
namespace {

// Only the combo and the list log events. The focus starts on the unlogged Text1, so a GotFocus of
// either logged control appears only when a test moves the focus to it.
class ListsTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    ComboBox combo{form, "Combo2"};
    ListBox list{form, "List1"};
    TextBox other{form, "Text1"};

    void SetUp() override {
        logEvents(combo);
        logEvents(list);
        form.show();
        other.setFocus();
        takeLog();
    }
};

TEST_F(ListsTest, SortedListsKeepTextOrderIgnoringCaseWithTiesInInsertionOrder) {
    combo.setSorted(true);
    const std::vector<std::pair<std::string, int>> adds = {
        {"delta", 0}, {"Bravo", 0}, {"alpha", 0}, {"BRAVO", 2}, {"charlie", 3}, {"bravo", 3}};
    for (std::size_t i = 0; i < adds.size(); ++i) {
        combo.addItem(adds[i].first);
        // Item data is set through newIndex at once because a sorted add does not go to the end.
        // The data i + 100 records the add order, so alpha, the third add, carries 102.
        combo.setItemData(combo.newIndex(), static_cast<std::int32_t>(i + 100));
        EXPECT_EQ(combo.newIndex(), adds[i].second) << adds[i].first;
    }
    const std::vector<std::string> order = {"alpha", "Bravo", "BRAVO", "bravo", "charlie", "delta"};
    const std::vector<std::int32_t> data = {102, 101, 103, 105, 104, 100};
    ASSERT_EQ(combo.listCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(combo.list(i), order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(combo.itemData(i), data[static_cast<std::size_t>(i)]) << "item data travels";
    }
}

TEST_F(ListsTest, ItemDataHoldsThirtyTwoBitValues) {
    list.addItem("x");
    list.setItemData(0, 2147483647);
    EXPECT_EQ(list.itemData(0), 2147483647);
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 is not an int.
    list.setItemData(0, -2147483647 - 1);
    EXPECT_EQ(list.itemData(0), -2147483647 - 1);
}

TEST_F(ListsTest, BadEntryIndexesRaiseNumberedErrors) {
    combo.addItem("a");
    list.addItem("a");
    struct Case {
        const char* name;
        std::function<void()> call;
        int number;
    };
    // Each control holds one entry. Reading an entry outside 0 to count - 1 raises 381, while
    // RemoveItem or AddItem with a bad position raises 5.
    const std::vector<Case> cases = {
        {"combo ItemData(-1)", [&] { (void)combo.itemData(-1); }, 381},
        {"combo ItemData(1)", [&] { (void)combo.itemData(1); }, 381},
        {"combo List(5)", [&] { (void)combo.list(5); }, 381},
        {"list ItemData(-1)", [&] { (void)list.itemData(-1); }, 381},
        {"list Selected(3)", [&] { (void)list.selected(3); }, 381},
        {"combo RemoveItem(4)", [&] { combo.removeItem(4); }, 5},
        {"list AddItem at 9", [&] { list.addItem("z", 9); }, 5},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
    }
}

TEST_F(ListsTest, ListIndexZeroOnAnEmptyListSelectsNothingAndRaisesNothing) {
    // ListIndex 0 on an empty list leaves the index at -1 and raises no Click.
    combo.setListIndex(0);
    list.setListIndex(0);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ListsTest, ChoosingAComboEntryRaisesClickNeverChange) {
    combo.addItem("Baker");
    combo.addItem("Brown");
    combo.setListIndex(1);
    EXPECT_EQ(combo.text(), "Brown");
    user.pick(combo, 0);
    EXPECT_EQ(combo.text(), "Baker");
    // setListIndex(1) by code logs the first Click. The pick focuses the combo (GotFocus) and then
    // logs Click. Change is never logged, though the text changes each time.
    EXPECT_EQ(takeLog(), (Log{"Combo2.Click", "Combo2.GotFocus", "Combo2.Click"}));
}

TEST_F(ListsTest, ListIndexMinusOneEmptiesTheComboText) {
    combo.addItem("Baker");
    combo.setListIndex(0);
    takeLog();
    // ListIndex -1 raises Click and empties the text.
    combo.setListIndex(-1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(takeLog(), Log{"Combo2.Click"});
}

TEST_F(ListsTest, AssigningTheComboTextDropsTheSelectionSilentlyThenChange) {
    combo.addItem("Baker");
    combo.setListIndex(0);
    takeLog();
    int indexSeenInChange = 99;
    // This replaces the logging Change handler, so the log stays empty. The handler reads the
    // index at the moment Change runs, and finds the selection already dropped.
    combo.on().change = [&](int) { indexSeenInChange = combo.listIndex(); };
    combo.setText("Bak");
    EXPECT_EQ(indexSeenInChange, -1);
    EXPECT_TRUE(takeLog().empty()) << "no Click for the dropped selection";
}

TEST_F(ListsTest, AUsersEditDropsTheSelectionSilentlyThenChange) {
    combo.addItem("Baker");
    combo.setListIndex(0);
    combo.setFocus();
    // Caret 5 is the end of "Baker", so Backspace removes the "r". The log shows the key events
    // around Change, with vbKeyBack logged as 8.
    combo.setSelStart(5);
    takeLog();
    user.press(vbKeyBack);
    EXPECT_EQ(combo.text(), "Bake");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(takeLog(),
              (Log{"Combo2.KeyDown 8", "Combo2.KeyPress 8", "Combo2.Change", "Combo2.KeyUp 8"}));
}

TEST_F(ListsTest, AComboEditsItsTextLikeAOneLineTextBox) {
    combo.setFocus();
    struct Case {
        const char* name;
        int selStart, selLength;
        std::function<void()> act;
        std::string expected;
        int caret;
    };
    const std::vector<Case> cases = {
        {"backspace before caret", 2, 0, [&] { user.press(vbKeyBack); }, "acd", 1},
        {"backspace at start", 0, 0, [&] { user.press(vbKeyBack); }, "abcd", 0},
        {"backspace on selection", 1, 2, [&] { user.press(vbKeyBack); }, "ad", 1},
        {"delete after caret", 2, 0, [&] { user.press(vbKeyDelete); }, "abd", 2},
        {"delete at end", 4, 0, [&] { user.press(vbKeyDelete); }, "abcd", 4},
        {"delete selection", 0, 3, [&] { user.press(vbKeyDelete); }, "d", 0},
        {"typing replaces the selection", 1, 2, [&] { user.type("x"); }, "axd", 2},
        {"enter adds nothing", 1, 0, [&] { user.pressEnter(); }, "abcd", 1},
        {"paste up to the first line break", 4, 0, [&] { user.paste("xy\r\nz"); }, "abcdxy", 6},
        {"cut", 1, 2, [&] { user.cut(); }, "ad", 1},
        {"cut without selection", 1, 0, [&] { user.cut(); }, "abcd", 1},
        {"selText by code", 1, 1, [&] { combo.setSelText("XY"); }, "aXYcd", 3},
        {"home", 3, 0, [&] { user.press(vbKeyHome); }, "abcd", 0},
        {"end", 1, 0, [&] { user.press(vbKeyEnd); }, "abcd", 4},
        {"left", 2, 0, [&] { user.press(vbKeyLeft); }, "abcd", 1},
        {"right over a selection", 1, 2, [&] { user.press(vbKeyRight); }, "abcd", 3},
    };
    for (const Case& c : cases) {
        combo.setText("abcd");
        combo.setSelStart(c.selStart);
        combo.setSelLength(c.selLength);
        takeLog();
        c.act();
        EXPECT_EQ(combo.text(), c.expected) << c.name;
        EXPECT_EQ(combo.selStart(), c.caret) << c.name;
        EXPECT_EQ(combo.selLength(), 0) << c.name;
        const bool changed = c.expected != "abcd";
        EXPECT_EQ(std::count(log.begin(), log.end(), "Combo2.Change"), changed ? 1 : 0) << c.name;
    }
}

TEST_F(ListsTest, LockedCombosAndDropDownListsRefuseEdits) {
    combo.addItem("Baker");
    combo.setListIndex(0);
    combo.setFocus();
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"backspace", [&] { user.press(vbKeyBack); }},
        {"delete", [&] { user.press(vbKeyDelete); }},
        {"paste", [&] { user.paste("x"); }},
        {"cut", [&] { user.cut(); }},
    };
    for (const int style : {vbComboDropdown, vbComboDropdownList}) {
        combo.setStyle(style);
        // Locked is set only for the drop-down style, so the drop-down list refuses the edits
        // through its style alone.
        combo.setLocked(style == vbComboDropdown);
        // Each edit works on the selection "ke" (start 2, length 2) and must leave the text, the
        // index and the Change count as they were.
        for (const auto& [name, edit] : edits) {
            combo.setSelStart(2);
            combo.setSelLength(2);
            takeLog();
            edit();
            EXPECT_EQ(combo.text(), "Baker") << name << " style " << style;
            EXPECT_EQ(combo.listIndex(), 0) << name << " style " << style;
            EXPECT_EQ(std::count(log.begin(), log.end(), "Combo2.Change"), 0) << name;
        }
    }
    try {
        // After the loop the combo is still a drop-down list, and SelText by code raises 383
        // there.
        combo.setSelText("x");
        ADD_FAILURE() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), 383);
    }
}

TEST_F(ListsTest, RemovingTheChosenEntryOfADropDownListEmptiesTextAndSelection) {
    combo.setStyle(vbComboDropdownList);
    combo.addItem("Baker");
    combo.addItem("Brown");
    combo.setListIndex(1);
    combo.setFocus();
    user.press(vbKeyEnd);
    // End puts the caret at 5, after "Brown", so the removal must also pull the caret back to 0
    // when the text empties.
    ASSERT_EQ(combo.selStart(), 5);
    takeLog();
    combo.removeItem(1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.selStart(), 0);
    combo.setSelLength(0);
    EXPECT_EQ(combo.selLength(), 0) << "the selection stays within the text";
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ListsTest, ClearEmptiesEntriesAndTextAndRaisesNothing) {
    combo.addItem("Baker");
    combo.setListIndex(0);
    takeLog();
    // Clear also resets NewIndex to -1 and raises no Click or Change.
    combo.clear();
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.newIndex(), -1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ListsTest, TypeAheadFindsTheFirstEntryInListOrderBeginningWithThePrefix) {
    // These entries are not sorted, so "first in list order" means add order.
    for (const char* s : {"Zulu", "baker", "Brown", "Baker", "Bakersfield"})
        combo.addItem(s);
    const std::vector<std::pair<std::string, int>> cases = {
        {"b", 1}, {"BR", 2}, {"bakers", 4}, {"Baker", 1}, {"x", -1}, {"", -1}, {"zulu ", -1}};
    for (const auto& [prefix, expected] : cases)
        EXPECT_EQ(combo.findPrefix(prefix), expected) << '"' << prefix << '"';
}

TEST_F(ListsTest, TypeAheadHandlerCompletesTheTypedPrefix) {
    // The program's type-ahead, written against the model as a change handler: select the
    // first entry beginning with what was typed, keep the caret after the typed characters;
    // with no match, keep only what was typed.
    combo.setSorted(true);
    combo.addItem("Baker");
    combo.addItem("Brown");
    int typedLength = 0;
    // Trace: typing "b" gives "b" with the caret at 1; "Baker" is the first match, so it is
    // selected and the caret is put back at 1. Typing "r" puts "Br" before the caret, which
    // selects "Brown". After "x", no entry starts with "Brx", so setText("Brx") re-enters this
    // handler through Change. The typedLength set just before makes that inner call move the caret
    // back to 3, and it is reset to 0 on the way out.
    combo.on().change = [&](int) {
        int start = combo.selStart();
        if (typedLength != 0) {
            combo.setSelStart(typedLength);
            start = typedLength;
        }
        const std::string typed = combo.text().substr(0, static_cast<std::size_t>(start));
        combo.setListIndex(combo.findPrefix(typed));
        if (combo.listIndex() == -1) {
            typedLength = static_cast<int>(typed.size());
            combo.setText(typed);
        }
        combo.setSelStart(start);
        typedLength = 0;
    };
    user.typeInto(combo, "b");
    EXPECT_EQ(combo.text(), "Baker");
    EXPECT_EQ(combo.selStart(), 1);
    user.type("r");
    EXPECT_EQ(combo.text(), "Brown");
    EXPECT_EQ(combo.selStart(), 2);
    user.type("x");
    EXPECT_EQ(combo.text(), "Brx");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.selStart(), 3);
}

TEST_F(ListsTest, RemovingAndInsertingKeepsTheSelectedEntry) {
    for (const char* s : {"a", "b", "c"})
        list.addItem(s);
    list.setListIndex(1);
    takeLog();
    // Inserting at 0 moves the selected "b" from 1 to 2. Removing entry 0 moves it back to 1, and
    // removing the selected entry clears the index to -1. None of these raise Click.
    list.addItem("first", 0);
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.text(), "b");
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), 1);
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ListsTest, CheckBoxListTicksAreSelected) {
    list.setStyle(vbListBoxCheckbox);
    for (const char* s : {"a", "b", "c"})
        list.addItem(s);
    list.setSelected(2, true);
    EXPECT_TRUE(list.selected(2));
    EXPECT_FALSE(list.selected(0));
    EXPECT_EQ(list.listIndex(), -1) << "a tick by code does not move the current entry";
    // After these ticks only entry 0 is ticked, hence a SelCount of 1. The tick on entry 2 is the
    // one the Space press below toggles back on.
    user.tick(list, 0, true);
    user.tick(list, 2, false);
    EXPECT_TRUE(list.selected(0));
    EXPECT_FALSE(list.selected(2));
    EXPECT_EQ(list.selCount(), 1);
    user.press(vbKeySpace); // Space toggles the current entry (2)
    EXPECT_TRUE(list.selected(2));
}

TEST_F(ListsTest, PlainListSelectedFollowsListIndex) {
    for (const char* s : {"a", "b"})
        list.addItem(s);
    // In a plain list, Selected set true moves ListIndex to that entry, and set false clears it to
    // -1; both happen without events.
    list.setSelected(1, true);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_TRUE(list.selected(1));
    list.setSelected(1, false);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ListsTest, DropDownListTextMustBeAnEntry) {
    combo.setStyle(vbComboDropdownList);
    combo.addItem("Baker");
    // A drop-down list matches the text to an entry ignoring case, selects it and raises Click.
    // Text that matches no entry raises 383.
    combo.setText("baker");
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(takeLog(), Log{"Combo2.Click"});
    try {
        combo.setText("Nobody");
        ADD_FAILURE() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), 383);
    }
}

} // namespace
} // namespace controls::testing
