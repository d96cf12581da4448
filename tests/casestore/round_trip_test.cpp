// A case with every section filled is saved through the savers, opened again by the loader and
// shows every value as typed on every row; the file holds exactly the rows saved.
#include "caseform/row_display.h"
#include "caseform/row_navigation.h"
#include "tests/casestore/case_store_fixture.h"
#include "tests/casestore/section_rows.h"

using namespace casestore;
using namespace casestore::testing;

// Adds helpers over CaseStoreFixture: the typed rows of every section built from the fixture's
// ohio, baker and second violation IDs, a tab switch per section, and a check that the window
// holds a typed row's values.
class RoundTrip : public CaseStoreFixture {
protected:
    // Built afresh on each call, so the saving loop and the reading loop of a test walk the same
    // eight sections in the same order.
    std::vector<SectionRows> sections() { return rowsOfEverySection(ohio, baker, violations[1]); }

    // The section's own tab is shown before any of its rows is typed, saved or moved through.
    void showTabOf(Section s) { main().SSTab1.setTab(sectionDef(s).tab.number); }

    // Compares only the box and check indexes the row names; each failure message names the
    // control array and index, so a mismatch points at the one control.
    void expectShown(const TypedRow& row) {
        for (const auto& [i, text] : row.boxes)
            EXPECT_EQ(main().Text1(i).text(), text) << "Text1(" << i << ")";
        for (const auto& [i, v] : row.checks)
            EXPECT_EQ(main().Check1(i).value(), v) << "Check1(" << i << ")";
    }
};

// Adds a case, saves three rows of each of the eight sections and every entry of the condition
// lists, clears the form, loads the case again and reads each row back in order.
TEST_F(RoundTrip, EverySectionSavedLoadedAndShownAsTyped) {
    const std::string cad = "RT-1";
    ASSERT_TRUE(addCase(cad));
    const std::int32_t report = store().CurrentReportID;
    // Taken before saving, so the final count is checked as a difference from it.
    const long long before = allCaseRows();
    constexpr int kRows = 3;

    for (const SectionRows& s : sections()) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        for (int k = 0; k < kRows; ++k) {
            // Reset before each row, so no value of the previous row is left in a box that the
            // typed row does not name.
            caseform::Reset_Form(main());
            type(nth(s, k));
            ASSERT_TRUE(Save_Section_Row(program(), main(), s.section, kAddMode));
            // Each new row is the last one of its section so far, so after the k-th add the label
            // reads "k+1 of k+1"; the third save shows "3 of 3".
            EXPECT_EQ(main().Text2.text(), std::to_string(k + 1) + " of " + std::to_string(k + 1));
        }
    }
    // Every entry of lists 2 to 8 on the conditions tab is selected before one save writes all the
    // conditions.
    main().SSTab1.setTab(kConditionsTab.number);
    for (int list = 2; list <= 8; ++list)
        for (int i = 0; i < main().List1(list).listCount(); ++i)
            main().List1(list).setSelected(i, true);
    ASSERT_TRUE(Save_Conditions(program(), main()));

    // Put away and opened again.
    main().SSTab1.setTab(0);
    // Clearing the form before loading means every value checked below comes from the store and
    // not from what was typed.
    caseform::Reset_Form(main());
    ASSERT_TRUE(loadCase(cad));
    EXPECT_EQ(store().CurrentReportID, report);
    expectShown(mainTab(cad));
    // Lists 0 and 1 were not ticked above; after loading, their first entry is expected to be
    // selected.
    EXPECT_TRUE(main().List1(0).selected(0));
    EXPECT_TRUE(main().List1(1).selected(0));
    for (int list = 2; list <= 8; ++list)
        for (int i = 0; i < main().List1(list).listCount(); ++i)
            EXPECT_TRUE(main().List1(list).selected(i)) << list << " " << i;

    // Each section's record set is walked from its first row with the next button, with the form
    // reset before each move; row k must match the k-th typed row and read "k+1 of 3".
    for (const SectionRows& s : sections()) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        dao::Recordset& rs = store().rs(s.section);
        caseform::Reset_Form(main());
        Move_Records(program(), main(), rs, core::kFirstButton);
        for (int k = 0; k < kRows; ++k) {
            if (k > 0) {
                caseform::Reset_Form(main());
                Move_Records(program(), main(), rs, core::kNextButton);
            }
            expectShown(nth(s, k));
            EXPECT_EQ(main().Text2.text(), std::to_string(k + 1) + " of 3");
        }
        EXPECT_EQ(rowsOf(sectionDef(s.section).openName, report), kRows);
    }
    // The file: the rows saved and nothing else.
    const long long conditionEntries = [&] {
        long long n = 0;
        for (int list = 2; list <= 8; ++list)
            n += main().List1(list).listCount();
        return n;
    }();
    EXPECT_EQ(allCaseRows(), before + 8 * kRows + conditionEntries);
    // Only the k=2 suspect row has the last name O'Brien 2, because nth appends " 2". SQL doubles
    // the apostrophe, so exactly one row matches.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblSuspectInfo WHERE [Last Name] = 'O''Brien 2' AND "
                     "Female = '1' AND [Arrested / Yes] = '1' AND [Report ID] = " +
                     std::to_string(report)),
              1);
    // The typed "12.50" must be stored as the number 12.5. The three drug rows differ only in one
    // text column, so all kRows of them match.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblDrugInfo WHERE Value = 12.5 AND Quantity = 3 AND "
                     "[Unit Of Measure] = 2"),
              kRows);
    // Saving the sections and the conditions never adds a second case under this number.
    EXPECT_EQ(casesNamed(cad), 1);
}

// Per section: adds three rows, then moves to the second and overwrites it with variant 7 in
// update mode. The label must still read "2 of 3" and the row count must stay 3; after reloading,
// rows 0, 7 and 2 must come back in that order.
TEST_F(RoundTrip, UpdateOfEverySectionKindWritesTheRowShown) {
    const std::string cad = "RT-2";
    ASSERT_TRUE(addCase(cad));
    const std::int32_t report = store().CurrentReportID;
    for (const SectionRows& s : sections()) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        for (int k = 0; k < 3; ++k) {
            caseform::Reset_Form(main());
            type(nth(s, k));
            ASSERT_TRUE(saveRow(s.section, kAddMode));
        }
        dao::Recordset& rs = store().rs(s.section);
        caseform::Reset_Form(main());
        // First and then next puts the second row in the form, and that is the row the update
        // replaces.
        Move_Records(program(), main(), rs, core::kFirstButton);
        caseform::Reset_Form(main());
        Move_Records(program(), main(), rs, core::kNextButton);
        // Variant 7 ends its first text column with " 7", so it can be told apart from every row
        // typed above.
        type(nth(s, 7));
        ASSERT_TRUE(saveRow(s.section, kUpdateMode));
        EXPECT_EQ(main().Text2.text(), "2 of 3");
        EXPECT_EQ(rowsOf(sectionDef(s.section).openName, report), 3);
    }
    ASSERT_TRUE(loadCase(cad));
    for (const SectionRows& s : sections()) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        dao::Recordset& rs = store().rs(s.section);
        // The moves go first, next, next, so the updated second row must sit between the untouched
        // first and third rows.
        for (int k : {0, 7, 2}) {
            caseform::Reset_Form(main());
            Move_Records(program(), main(), rs, k == 0 ? core::kFirstButton : core::kNextButton);
            expectShown(nth(s, k));
        }
    }
}
