// Moving through a row section with the record bar's buttons, the counter "n of m" and the
// messages at either end; deleting the first, middle and last row; updating a row in place.
#include "caseform/row_navigation.h"
#include "tests/casestore/case_store_fixture.h"

using namespace casestore;
using namespace casestore::testing;
using namespace caseform;

// Each test here builds its own case through the store fixture's helpers rather than using the
// fixture's case.
class RowNavigation : public CaseStoreFixture {
protected:
    // A case with three vehicles told apart by their VIN, shown on the vehicle tab.
    void threeVehicles() {
        // The three vehicles are saved one at a time in add mode. The case is then reopened, so
        // the record set is read fresh with its rows in stored order, V0 first.
        ASSERT_TRUE(addCase("NAV-1"));
        main().SSTab1.setTab(kVehicleTab.number);
        for (const char* vin : {"V0", "V1", "V2"}) {
            caseform::Reset_Form(main());
            // Box 12 gets "1" on every row, and each step below checks that the move refilled it.
            main().Text1(12).setText("1");
            main().Text1(19).setText(vin);
            ASSERT_TRUE(Save_Section_Row(program(), main(), Section::VehicleInfo, kAddMode));
        }
        ASSERT_TRUE(loadCase("NAV-1"));
        main().SSTab1.setTab(kVehicleTab.number);
    }
    dao::Recordset& vehicles() { return store().rs(Section::VehicleInfo); }
    // What the record bar does for a navigation button: blank the tab, then move.
    void press(int button) {
        // The tab is blanked before the move, so every box checked afterwards must have been
        // filled by Move_Records itself.
        caseform::Reset_Form(main());
        Move_Records(program(), main(), vehicles(), button);
    }
};

TEST_F(RowNavigation, ButtonsCounterAndBothEnds) {
    threeVehicles();
    const struct {
        int button;
        const char* vin;
        const char* counter;
        bool atAnEnd;
    } steps[] = {
        {core::kFirstButton, "V0", "1 of 3", false},
        {core::kPreviousButton, "V0", "1 of 3", true}, // before the first row
        {core::kNextButton, "V1", "2 of 3", false},
        {core::kLastButton, "V2", "3 of 3", false},
        {core::kNextButton, "V2", "3 of 3", true}, // past the last row
        {core::kPreviousButton, "V1", "2 of 3", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.button) + " " + s.vin);
        // The end message is queued before the press. pendingMessages() being 0 afterwards shows
        // that it was actually shown, and the row stays where it was.
        if (s.atAnEnd) {
            if (s.button == core::kPreviousButton)
                fx.host.expectMessage(kBeginningText, kBeginningTitle, controls::vbOKOnly);
            else
                fx.host.expectMessage(kEndText, kEndTitle, controls::vbOKOnly);
        }
        press(s.button);
        EXPECT_EQ(main().Text1(19).text(), s.vin);
        EXPECT_EQ(main().Text1(12).text(), "1");
        EXPECT_EQ(main().Text2.text(), s.counter);
        EXPECT_EQ(fx.host.pendingMessages(), 0);
    }
    // Any other index only rewrites the counter.
    main().Text2.setText("");
    // Index 7 matches no navigation button, so the row stays at V1, where the last step left it,
    // and only the counter is rewritten.
    Move_Records(program(), main(), vehicles(), 7);
    EXPECT_EQ(main().Text2.text(), "2 of 3");
}

TEST_F(RowNavigation, DeletingFirstMiddleOrLastShowsTheFirstRemainingRow) {
    const struct {
        int position; // of the row deleted, from 0
        const char* shown;
        std::vector<std::string> left;
    } cases[] = {
        {0, "V1", {"V1", "V2"}},
        {1, "V0", {"V0", "V2"}},
        {2, "V0", {"V0", "V1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        sql("DELETE FROM TblVehicleInfo");
        threeVehicles();
        const std::int32_t report = store().CurrentReportID;
        press(core::kFirstButton);
        for (int i = 0; i < c.position; ++i)
            press(core::kNextButton);
        // Whichever row is deleted, the first remaining row is shown: V1 when V0 went, and V0
        // otherwise, with the counter at "1 of 2".
        EXPECT_TRUE(Delete_Record(program(), main(), vehicles()));
        EXPECT_EQ(main().Text1(19).text(), c.shown);
        EXPECT_EQ(main().Text2.text(), "1 of 2");
        EXPECT_EQ(rowsOf("TblVehicleInfo", report), 2);
        for (const std::string& vin : c.left)
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE VIN = ?", vin), 1) << vin;
        sql("DELETE FROM TblGeneralInfo WHERE [CAD Number] = 'NAV-1'");
    }
}

TEST_F(RowNavigation, DeletingTheOnlyRowBlanksTheTabAndAnEmptySectionDeletesNothing) {
    ASSERT_TRUE(addCase("ONE-1"));
    main().SSTab1.setTab(kDrugsTab.number);
    caseform::Reset_Form(main());
    main().Text1(31).setText("1");
    main().Text1(35).setText("Trunk");
    ASSERT_TRUE(Save_Section_Row(program(), main(), Section::DrugInfo, kAddMode));
    EXPECT_EQ(main().Text2.text(), "1 of 1");
    dao::Recordset& drugs = store().rs(Section::DrugInfo);
    // Deleting the only drug row blanks the tab, and the counter drops to "0 of 0".
    EXPECT_TRUE(Delete_Record(program(), main(), drugs));
    EXPECT_EQ(main().Text1(35).text(), "");
    EXPECT_EQ(rowsOf("TblDrugInfo", store().CurrentReportID), 0);
    EXPECT_EQ(counterText(drugs), "0 of 0");
    const long long before = allCaseRows();
    // With the section empty, a second delete returns false, and the row total taken just before
    // shows that nothing was removed.
    EXPECT_FALSE(Delete_Record(program(), main(), drugs));
    EXPECT_EQ(allCaseRows(), before);
}

TEST_F(RowNavigation, UpdateWritesTheCurrentRowAndKeepsItsPlace) {
    threeVehicles();
    // First and then Next put the bar on the second row, V1. The update must rewrite that row and
    // leave the counter there.
    press(core::kFirstButton);
    press(core::kNextButton);
    main().Text1(19).setText("V1-NEW");
    ASSERT_TRUE(Save_Section_Row(program(), main(), Section::VehicleInfo, kUpdateMode));
    EXPECT_EQ(main().Text2.text(), "2 of 3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE VIN = ?", "V1-NEW"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE VIN = ?", "V1"), 0);
    EXPECT_EQ(rowsOf("TblVehicleInfo", store().CurrentReportID), 3);
}

TEST_F(RowNavigation, TheNeighbourOfADeletedDrugIsShownWithoutAValueQuestion) {
    ASSERT_TRUE(addCase("DRUG-1"));
    main().SSTab1.setTab(kDrugsTab.number);
    const struct {
        const char* quantity;
        const char* value;
    } rows[] = {{"3", "12.50"}, {"5", "1.00"}};
    for (const auto& r : rows) {
        caseform::Reset_Form(main());
        // The two rows get different quantities and values (3 at 12.50 and 5 at 1.00), so a value
        // worked out from the first row would not fit the second.
        type({{{31, "1"}, {32, r.quantity}, {34, r.value}, {35, "Trunk"}}, {}});
        ASSERT_TRUE(saveRow(Section::DrugInfo, kAddMode));
    }
    dao::Recordset& drugs = store().rs(Section::DrugInfo);
    caseform::Reset_Form(main());
    Move_Records(program(), main(), drugs, core::kFirstButton);
    ASSERT_EQ(main().Text1(32).text(), "3");
    // The second row's quantity and value differ from what the unit value gives for the first
    // row's; no question is asked, and the row shows its own numbers.
    EXPECT_TRUE(Delete_Record(program(), main(), drugs));
    EXPECT_EQ(main().Text1(32).text(), "5");
    EXPECT_EQ(main().Text1(34).text(), "1.00");
    EXPECT_EQ(main().Text1(31).text(), "1");
    EXPECT_EQ(main().Text2.text(), "1 of 1");
    // No message was expected, so any question raised while showing the neighbour would appear
    // here.
    EXPECT_TRUE(fx.host.messages().empty());
}
