// The case store's guarantees, each with the smallest case that breaks them otherwise: CAD
// numbers only ever bound, the whole-case delete of the loaded case in one transaction, a failed
// write leaving the file as before the save, an update keeping the case's canine, a failed load
// leaving no case half shown, and a Null shown as an empty box.
#include "caseform/row_display.h"
#include "tests/casestore/case_store_fixture.h"

using namespace casestore;
using namespace casestore::testing;

class CaseStoreDepartures : public CaseStoreFixture {};

TEST_F(CaseStoreDepartures, CadNumbersAreBoundWhenOpenedAndDeleted) {
    const struct {
        std::string cad;
        std::string picked; // as handed to the loader
    } cases[] = {
        {"O'Neil-1", "O'Neil-1"},
        {"' or 'a'='a", "' or 'a'='a"},
        {"100%_x", "100%_x"},
        {"B-1", "  B-1"},                       // blanks around it are trimmed
        {"123456789012345", "123456789012345"}, // 15 characters exactly
    };
    // reportId belongs to the fixture's own case; it is kept so that each delete can be checked to
    // have left that case's three vehicles alone.
    const std::int32_t other = reportId;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cad);
        // The baseline is taken on each pass because each pass adds one case and deletes it again.
        const long long before = allCaseRows();
        ASSERT_TRUE(addCase(c.cad));
        // The case is reopened through the text as handed to the loader, so a blank-padded "  B-1"
        // must still find the stored "B-1".
        ASSERT_TRUE(loadCase(c.picked));
        EXPECT_EQ(main().Text1(0).text(), c.cad);
        EXPECT_EQ(casesNamed(c.cad), 1);
        EXPECT_EQ(allCaseRows(), before + 4); // the case, an activity, an agency, a location
        // If the number were pasted into SQL, "' or 'a'='a" and "100%_x" could match other cases.
        // The checks below show that only the loaded case went.
        ASSERT_TRUE(Delete_Case(program()));
        EXPECT_EQ(casesNamed(c.cad), 0);
        EXPECT_EQ(allCaseRows(), before);
        EXPECT_EQ(casesNamed(caseform::testing::kCaseNumber), 1);
        EXPECT_EQ(casesNamed(caseform::testing::kOtherCanineCase), 1);
        EXPECT_EQ(rowsOf("TblVehicleInfo", other), 3);
    }
}

TEST_F(CaseStoreDepartures, WholeCaseDeleteIsOneTransactionOfTheLoadedCaseOnly) {
    // With no case loaded, Delete_Case returns false, and the row total taken here must not
    // change.
    const long long before = allCaseRows();
    // No case loaded: nothing is deleted.
    EXPECT_FALSE(Delete_Case(program()));
    EXPECT_EQ(allCaseRows(), before);

    ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
    // A row trigger fires only for rows that are actually deleted, so the next statement gives the
    // loaded case a wind-type row for the failing trigger to meet.
    failNext("DELETE", "TblWindTypeInfo"); // the last of the nineteen
    sql("INSERT INTO TblWindTypeInfo ([Report ID], [Wind Type ID]) VALUES (" +
        std::to_string(reportId) + ", 1)");
    expectDuplicateKeyMessage();
    EXPECT_FALSE(Delete_Case(program()));
    // The +1 is the wind-type row inserted above. Every earlier table's delete was undone with it,
    // so the case and its three vehicles are all still there.
    EXPECT_EQ(allCaseRows(), before + 1);
    EXPECT_EQ(casesNamed(caseform::testing::kCaseNumber), 1);
    EXPECT_EQ(rowsOf("TblVehicleInfo", reportId), 3);
}

TEST_F(CaseStoreDepartures, AFailedWriteLeavesTheFileAsBeforeTheSave) {
    const struct {
        int mode;
        const char* when;
        const char* table;
        Section section;
    } cases[] = {
        // the third write of a new case, and the fourth
        {kAddMode, "INSERT", "TblAgencyInfo", Section::AgencyInfo},
        {kAddMode, "INSERT", "TblLocationInfo", Section::LocationInfo},
        {kUpdateMode, "INSERT", "TblAgencyInfo", Section::AgencyInfo},
        // the case has no location: it is added
        {kUpdateMode, "INSERT", "TblLocationInfo", Section::LocationInfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.mode));
        // Each pass creates a new trigger, so the previous pass's trigger is dropped first.
        // Otherwise creating the same name again would fail, and a leftover trigger would fail the
        // wrong write.
        sql("DROP TRIGGER IF EXISTS fail_TblAgencyInfo; DROP TRIGGER IF EXISTS "
            "fail_TblLocationInfo");
        // Update mode works on the loaded fixture case and renames it to F-1, while add mode
        // starts from a blank form.
        if (c.mode == kUpdateMode)
            ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
        else
            caseform::Reset_Form(main());
        type(mainTab("F-1"));
        tickFirst(0);
        tickFirst(1);
        const long long before = allCaseRows();
        const std::int32_t report = store().CurrentReportID;
        failNext(c.when, c.table);
        // SaveSucceeded is set true beforehand, so reading false afterwards shows that the failed
        // save cleared it.
        store().SaveSucceeded = true;
        expectDuplicateKeyMessage();
        EXPECT_FALSE(Save_Main_Tab(program(), main(), c.mode));
        EXPECT_FALSE(store().SaveSucceeded);
        // Unchanged totals, no F-1 and the same report ID show that the writes made before the
        // failing one were rolled back, including an update's rename.
        EXPECT_EQ(allCaseRows(), before);
        EXPECT_EQ(casesNamed("F-1"), 0);
        EXPECT_EQ(store().CurrentReportID, report);
    }
    // After all four passes, the fixture case still has its own number, so no update-mode rename
    // survived.
    EXPECT_EQ(casesNamed(caseform::testing::kCaseNumber), 1);
}

TEST_F(CaseStoreDepartures, AFailedRowSaveIsNoSuccess) {
    // Without a case loaded there is nothing to write into.
    store().SaveSucceeded = true;
    // With no case loaded there is no report to attach a vehicle to, so the save fails and clears
    // the flag.
    EXPECT_FALSE(Save_Section_Row(program(), main(), Section::VehicleInfo, kAddMode));
    EXPECT_FALSE(store().SaveSucceeded);
    ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
    main().SSTab1.setTab(kVehicleTab.number);
    caseform::Reset_Form(main());
    main().Text1(16).setText("NEW-1");
    failNext("INSERT", "TblVehicleInfo");
    store().SaveSucceeded = true;
    expectDuplicateKeyMessage();
    EXPECT_FALSE(Save_Section_Row(program(), main(), Section::VehicleInfo, kAddMode));
    EXPECT_FALSE(store().SaveSucceeded);
    EXPECT_EQ(rowsOf("TblVehicleInfo", reportId), 3);
}

TEST_F(CaseStoreDepartures, UpdateKeepsTheCanineRequeriesByKeyAndAddsAMissingLocation) {
    ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
    // The session's canine is changed after the load, so a save that took the canine from the
    // session would write fido instead of the case's rex.
    program().session.CurrentCanineID = fido; // another canine chosen meanwhile
    main().Text1(0).setText("C-100-B");
    main().Text1(4).setText("Depot");
    tickFirst(0);
    tickFirst(1);
    ASSERT_TRUE(Save_Main_Tab(program(), main(), kUpdateMode));
    EXPECT_TRUE(store().SaveSucceeded);
    EXPECT_EQ(casesNamed("C-100-B"), 1);
    EXPECT_EQ(scalar("SELECT [Canine ID] FROM TblGeneralInfo WHERE [CAD Number] = ?", "C-100-B"),
              rex);
    EXPECT_EQ(rowsOf("TblLocationInfo", reportId), 1);
    // The case's own row is found again under its new number.
    dao::Recordset& general = store().rs(Section::GeneralInfo);
    ASSERT_EQ(general.recordCount(), 1);
    EXPECT_EQ(std::get<std::string>(general.fields(1).value()), "C-100-B");
    EXPECT_EQ(store().rs(Section::LocationInfo).recordCount(), 1);
    // A second update edits that location row.
    main().Text1(4).setText("Yard");
    ASSERT_TRUE(Save_Main_Tab(program(), main(), kUpdateMode));
    EXPECT_EQ(rowsOf("TblLocationInfo", reportId), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblLocationInfo WHERE [Common Name] = ?", "Yard"), 1);
    EXPECT_EQ(rowsOf("TblAgencyInfo", reportId), 1);
    EXPECT_EQ(rowsOf("TblActivityInfo", reportId), 1);
}

TEST_F(CaseStoreDepartures, AFailedLoadLeavesNothingMixed) {
    ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
    ASSERT_FALSE(main().Text1(11).text().empty());
    // second stays 0 if adding M-1 fails, and the ASSERT_NE below stops the test there.
    const std::int32_t second = addCase("M-1") ? store().CurrentReportID : 0;
    ASSERT_NE(second, 0);
    // A suspect with a licence state gives the load of M-1 a click on Combo1(6) to make.
    sql("INSERT INTO TblSuspectInfo ([Report ID], [Last Name], [First Name], [State Licensed]) "
        "VALUES (" +
        std::to_string(second) + ", 'Roe', 'Rick', " + std::to_string(ohio) + ")");
    // Choosing the suspect's licence state fails part way through showing the case.
    main().Combo1.on().click = [click = main().Combo1.on().click](int combo) {
        if (combo == 6)
            throw runtime::Error(3022, "Refused");
        click(combo);
    };
    // The expected message is the error's text followed by the required-field note.
    fx.host.expectMessage("Refused\nThis is a required field.", "EMPTY FIELDS NOT ALLOWED",
                          controls::vbInformation);
    // After the load fails, neither the earlier case nor M-1 is left in the flags, the record sets
    // or the boxes checked below.
    EXPECT_FALSE(loadCase("M-1"));
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_FALSE(store().CaseRecordsetsOpen);
    for (const dao::Recordset& rs : store().Rs)
        EXPECT_TRUE(rs.isNothing());
    for (int i : {0, 4, 11, 16, 20, 21})
        EXPECT_EQ(main().Text1(i).text(), "") << i;
    EXPECT_EQ(runtime::trim(store().CaseNumberToOpen), "");
}

TEST_F(CaseStoreDepartures, NullInAnyColumnShowsEmpty) {
    // N-1 is written with every other general column Null except the canine, and [0] is the report
    // ID of that one added row.
    const std::int32_t report =
        addRows("TblGeneralInfo",
                {{std::string("N-1"), dao::Value{}, dao::Value{}, dao::Value{}, dao::Value{},
                  dao::Value{}, dao::Value{}, dao::Value{}, dao::Value{}, dao::Value{}, rex}})[0];
    // Each non-ticked section except the general one gets a row holding only the report ID, so
    // every other column in it is Null.
    for (const SectionDef& s : kSections)
        if (s.section != Section::GeneralInfo && s.rows != Rows::PerTickedEntry)
            sql("INSERT INTO " + std::string(s.openName) + " ([Report ID]) VALUES (" +
                std::to_string(report) + ")");
    // Whatever the boxes held before.
    for (int i : main().Text1.indexes())
        main().Text1(i).setText("9");
    ASSERT_TRUE(loadCase("N-1"));
    for (const SectionDef& s : kSections) {
        if (s.rows == Rows::PerTickedEntry)
            continue;
        SCOPED_TRACE(s.recordset);
        EXPECT_EQ(store().rs(s.section).recordCount(), 1);
        // Sections with any number of rows are filled only when their tab is shown. Their boxes
        // are refilled with "9" and the tab is shown through Updaet_Main_Form.
        if (s.rows == Rows::Any) {
            for (const CaseColumn& c : s.columns)
                if (c.field.array == Array::Text1)
                    main().Text1(c.field.index).setText("9");
            main().SSTab1.setTab(s.tab.number);
            Updaet_Main_Form(program(), main(), s.tab.caption);
        }
        for (const CaseColumn& c : s.columns) {
            // Columns at position 1 are left out. In the general section that position holds the
            // CAD number N-1, which is not Null.
            if (c.field.array == Array::Text1 && c.position != 1) {
                EXPECT_EQ(main().Text1(c.field.index).text(), "") << c.name;
            } else if (c.field.array == Array::Check1) {
                EXPECT_EQ(main().Check1(c.field.index).value(), 0) << c.name;
            }
        }
    }
}
