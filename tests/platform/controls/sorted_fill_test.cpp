// Long fills of lists and combos, as start-up makes them: thousands of AddItem calls, each
// followed by ItemData of NewIndex, sometimes interleaved with reads, removals, insertions at a
// place and changed texts. Every step is compared with a plain array that takes each entry at
// once where it belongs (the binary search after every entry that sorts before or equal), so
// places, NewIndex, ListIndex, item data and the order of entries stay exactly what they were.
#include "fixture.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <random>

namespace controls::testing {
namespace {

// Entries inserted one at a time into one array: the behaviour every fill must keep.
struct PlainList {
    struct Entry {
        std::string text;
        std::int32_t data = 0;
    };
    bool sorted = true;
    std::vector<Entry> entries;

    int add(const std::string& text, int index = -1) {
        int at = index;
        if (at == -1) {
            at = static_cast<int>(entries.size());
            if (sorted)
                at = static_cast<int>(std::upper_bound(entries.begin(), entries.end(), text,
                                                       [](const std::string& t, const Entry& e) {
                                                           return runtime::compareNoCase(
                                                                      t, e.text) < 0;
                                                       }) -
                                      entries.begin());
        }
        entries.insert(entries.begin() + at, Entry{text, 0});
        return at;
    }
};

// Records the entries' changes as the view is told of them.
class EntriesRecorder : public ModelObserver {
public:
    void controlChanged(Control&, Property) override {}
    void entriesChanged(Control&, EntriesChange change) override { changes.push_back(change); }
    void formChanged(Form&, Property) override {}
    void formShownChanged(Form&) override {}
    void focusChanged(Control*) override {}
    void activeFormChanged(Form*) override {}
    void controlDestroyed(Control&) override {}
    std::vector<EntriesChange> changes;
};

class SortedFillTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    ComboBox combo{form, "Combo1"};

    void expectSame(const PlainList& plain, const std::string& where) {
        ASSERT_EQ(combo.listCount(), static_cast<int>(plain.entries.size())) << where;
        for (int i = 0; i < combo.listCount(); ++i) {
            const auto& e = plain.entries[static_cast<std::size_t>(i)];
            ASSERT_EQ(combo.list(i), e.text) << where << ", entry " << i;
            ASSERT_EQ(combo.itemData(i), e.data) << where << ", entry " << i;
        }
    }
};

// Texts of a fill: scattered, with many that differ only in letter case or not at all.
std::string textFor(std::mt19937& random, int kind) {
    // Brackets and underscores sort between capitals and small letters; accented letters are
    // bytes above them.
    static const char* const names[] = {"alpha", "Alpha", "ALPHA", "bravo",        "Charlie",
                                        "delta", "al_ha", "AL[HA", "\xc3\x84rger", "\xc3\xa4rger"};
    switch (kind) {
    case 0: // scattered names, few ties
        return "Entry " + std::to_string(100000 + random() % 90000);
    case 1: // nothing but ties
        return names[random() % std::size(names)];
    case 2: // already in order
    case 3: // in reverse order
    default:
        return {};
    }
}

TEST_F(SortedFillTest, LongFillsKeepEveryPlaceAsSingleInsertionsDid) {
    struct Scenario {
        const char* name;
        int kind;
        int entries;
        int readEvery;   // List and ItemData of a random entry
        int removeEvery; // RemoveItem of a random entry
        int insertEvery; // AddItem at a given place (the list may no longer be in order)
        int retextEvery; // List(i) = another text
        int clearAt;     // Clear once, part-way
    };
    const std::vector<Scenario> scenarios = {
        {"scattered texts", 0, 5000, 0, 0, 0, 0, -1},
        {"equal texts in any letter case", 1, 3000, 0, 0, 0, 0, -1},
        {"texts already in order", 2, 3000, 0, 0, 0, 0, -1},
        {"texts in reverse order", 3, 3000, 0, 0, 0, 0, -1},
        {"reads between the adds", 0, 3000, 3, 0, 0, 0, -1},
        {"removals between the adds", 1, 3000, 5, 11, 0, 0, -1},
        {"a cleared list filled again", 0, 3000, 7, 0, 0, 0, 1500},
        {"retexts that keep or break the order", 0, 2000, 0, 0, 0, 97, -1},
        {"insertions at a place", 1, 2000, 0, 0, 131, 0, -1},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        combo.clear();
        combo.setSorted(true);
        std::mt19937 random(7);
        PlainList plain;
        for (int i = 0; i < s.entries; ++i) {
            if (i == s.clearAt) {
                combo.clear();
                plain.entries.clear();
                EXPECT_EQ(combo.newIndex(), -1);
            }
            std::string text = textFor(random, s.kind);
            if (s.kind == 2)
                text = "Entry " + std::to_string(100000 + i);
            else if (s.kind == 3)
                text = "Entry " + std::to_string(900000 - i);
            auto anyEntry = [&] {
                return static_cast<int>(random() % static_cast<unsigned>(combo.listCount()));
            };
            if (s.insertEvery && i % s.insertEvery == s.insertEvery - 1) {
                const int at =
                    static_cast<int>(random() % static_cast<unsigned>(combo.listCount() + 1));
                combo.addItem(text, at);
                ASSERT_EQ(combo.newIndex(), plain.add(text, at));
            } else {
                combo.addItem(text);
                ASSERT_EQ(combo.newIndex(), plain.add(text)) << "entry " << i << " " << text;
            }
            combo.setItemData(combo.newIndex(), i);
            plain.entries[static_cast<std::size_t>(combo.newIndex())].data = i;
            if (s.readEvery && i % s.readEvery == 0) {
                const int at = anyEntry();
                ASSERT_EQ(combo.list(at), plain.entries[static_cast<std::size_t>(at)].text);
                ASSERT_EQ(combo.itemData(at), plain.entries[static_cast<std::size_t>(at)].data);
            }
            if (s.removeEvery && i % s.removeEvery == 0) {
                const int at = anyEntry();
                combo.removeItem(at);
                plain.entries.erase(plain.entries.begin() + at);
            }
            if (s.retextEvery && i % s.retextEvery == 0) {
                const int at = anyEntry();
                // Half keep the entry's text (in order), half give it a far one.
                const std::string retext = i % 2 ? combo.list(at) + "" : "zz " + text;
                combo.setList(at, retext);
                plain.entries[static_cast<std::size_t>(at)].text = retext;
            }
        }
        expectSame(plain, "after the fill");
        // A search settles the list; the places it finds are the plain array's.
        const std::string probe = plain.entries[plain.entries.size() / 2].text;
        const auto found = std::find_if(
            plain.entries.begin(), plain.entries.end(),
            [&](const PlainList::Entry& e) { return runtime::startsWithNoCase(e.text, probe); });
        EXPECT_EQ(combo.findPrefix(probe), found - plain.entries.begin());
    }
}

TEST_F(SortedFillTest, TheChosenEntryStaysChosenWhileAFillGoesOn) {
    combo.setSorted(true);
    combo.setStyle(vbComboDropdownList);
    std::mt19937 random(11);
    for (int i = 0; i < 400; ++i)
        combo.addItem(textFor(random, 0));
    combo.setListIndex(200);
    const std::string chosen = combo.text();
    logEvents(combo);
    for (int i = 0; i < 3000; ++i)
        combo.addItem(textFor(random, 0));
    EXPECT_EQ(combo.list(combo.listIndex()), chosen);
    EXPECT_EQ(combo.text(), chosen);
    EXPECT_TRUE(takeLog().empty()) << "adding entries raises no event";
}

TEST_F(SortedFillTest, TheViewIsToldEachEntrysPlaceAsItComes) {
    EntriesRecorder recorder;
    screen.setObserver(&recorder);
    ListBox list{form, "List1"};
    list.setSorted(true);
    list.setStyle(vbListBoxCheckbox);
    std::vector<int> newIndexes;
    std::mt19937 random(3);
    for (int i = 0; i < 1000; ++i) {
        list.addItem(textFor(random, 1));
        newIndexes.push_back(list.newIndex());
    }
    list.setSelected(newIndexes.back(), true);
    list.setList(3, "x");
    list.removeItem(5);
    list.clear();
    screen.setObserver(nullptr);
    ASSERT_EQ(recorder.changes.size(), newIndexes.size() + 4);
    for (std::size_t i = 0; i < newIndexes.size(); ++i) {
        EXPECT_EQ(recorder.changes[i].kind, EntriesChange::Kind::Added);
        EXPECT_EQ(recorder.changes[i].index, newIndexes[i]);
    }
    using K = EntriesChange::Kind;
    const std::vector<std::pair<K, int>> last = {
        {K::Tick, newIndexes.back()}, {K::Text, 3}, {K::Removed, 5}, {K::Cleared, -1}};
    for (std::size_t i = 0; i < last.size(); ++i) {
        EXPECT_EQ(recorder.changes[newIndexes.size() + i].kind, last[i].first) << i;
        EXPECT_EQ(recorder.changes[newIndexes.size() + i].index, last[i].second) << i;
    }
}

// A fill tells the view once, when it ends, whatever it added; the entries are those the same
// adds make one by one. A change of another kind within a fill is told after the entries added
// before it, so that the view never sees it against entries it has not been told of.
TEST_F(SortedFillTest, AFillTellsTheViewOnceWhenItEnds) {
    EntriesRecorder recorder;
    screen.setObserver(&recorder);
    ListBox list{form, "List1"};
    ListBox oneByOne{form, "List2"};
    list.setSorted(true);
    oneByOne.setSorted(true);
    std::mt19937 random(5);
    {
        EntryFill fill(list);
        {
            EntryFill inner(list); // a fill within a fill ends with the outer one
            list.addItem("first");
        }
        oneByOne.addItem("first");
        for (int i = 0; i < 1000; ++i) {
            const std::string text = textFor(random, 1);
            list.addItem(text);
            list.setItemData(list.newIndex(), i);
            oneByOne.addItem(text);
            oneByOne.setItemData(oneByOne.newIndex(), i);
        }
        EXPECT_EQ(recorder.changes.size(), 1001u) << "only the list filled one by one told";
    }
    using K = EntriesChange::Kind;
    ASSERT_EQ(recorder.changes.size(), 1002u);
    EXPECT_EQ(recorder.changes.back().kind, K::Filled);
    ASSERT_EQ(list.listCount(), oneByOne.listCount());
    for (int i = 0; i < list.listCount(); ++i) {
        ASSERT_EQ(list.list(i), oneByOne.list(i)) << i;
        ASSERT_EQ(list.itemData(i), oneByOne.itemData(i)) << i;
    }

    recorder.changes.clear();
    { EntryFill nothingAdded(list); }
    {
        EntryFill fill(list);
        list.clear();
        list.addItem("a");
        list.addItem("b");
        list.removeItem(0);
        list.addItem("c");
    }
    screen.setObserver(nullptr);
    const std::vector<std::pair<K, int>> told = {
        {K::Cleared, -1}, {K::Filled, -1}, {K::Removed, 0}, {K::Filled, -1}};
    ASSERT_EQ(recorder.changes.size(), told.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(recorder.changes[i].kind, told[i].first) << i;
        EXPECT_EQ(recorder.changes[i].index, told[i].second) << i;
    }
}

TEST_F(SortedFillTest, SortingTurnedOnLaterPlacesNewEntriesAmongUnorderedOnes) {
    // Entries added unsorted stay where they are; later sorted adds search among them as one
    // binary search over the whole list would.
    PlainList plain;
    plain.sorted = false;
    for (const char* t : {"delta", "alpha", "echo", "bravo"}) {
        combo.addItem(t);
        plain.add(t);
    }
    combo.setSorted(true);
    plain.sorted = true;
    for (const char* t : {"charlie", "Alpha", "foxtrot", "a"}) {
        combo.addItem(t);
        EXPECT_EQ(combo.newIndex(), plain.add(t)) << t;
    }
    expectSame(plain, "after sorting was turned on");
}

} // namespace
} // namespace controls::testing
