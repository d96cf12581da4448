// The case picker opened from its menu: the current canine's CAD numbers in sorted text order,
// each with its case's [Record ID], laid over the case form; OK opens the chosen case, Cancel and
// an empty choice return to the case form with "&Tables" and "Sec&urity" back for a handler only.
// And a whole case entered through the record bar, closed, and opened again from the picker.
#include "core/program_end.h"
#include "logon/case_picker.h"
#include "tests/caseform/record_bar_fixture.h"

using namespace caseform;
using namespace caseform::testing;
using caseform::sectionDef;

namespace {

// Adds to the record bar fixture the picker's menu, its list (Combo1 at core::kCaseList) read
// entry by entry, and the [Record ID] of a case looked up in the file, so that each entry's item
// data can be checked against the stored row.
class CasePicker : public RecordBarFixture {
protected:
    void openPicker() { user.chooseMenu(main().MnuUpdateCase); }
    controls::ComboBox& list() { return main().Combo1(core::kCaseList); }
    // Entries come back in the list's display order, so comparing the whole vector checks both the
    // contents and the sort.
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        for (int i = 0; i < list().listCount(); ++i)
            out.push_back(list().list(i));
        return out;
    }
    // Scans the list by text and returns the first match's item data, or -1 when the CAD number is
    // not listed at all.
    std::int32_t dataOf(const std::string& cad) {
        for (int i = 0; i < list().listCount(); ++i)
            if (list().list(i) == cad)
                return list().itemData(i);
        return -1;
    }
    // Binds the CAD number as a parameter, so numbers with an apostrophe such as "O'Hara" need no
    // quoting.
    std::int32_t idOf(const std::string& cad) {
        return static_cast<std::int32_t>(
            scalar("SELECT [Record ID] FROM TblGeneralInfo WHERE [CAD Number] = ?", cad));
    }
    // Logs off through "&Choose Canine", then logs on with an empty officer and password, which
    // gives a viewer's session rather than a handler's.
    void asViewer() {
        user.chooseMenu(main().MnuChooseCanine);
        logOn("", "Rex", "");
    }
};

} // namespace

TEST_F(CasePicker, ListsTheCaninesCasesSortedWithTheirIdsOverTheCaseForm) {
    CaseFormFixture::addCase("9-LAST", rex);
    CaseFormFixture::addCase("10-FIRST", rex);
    CaseFormFixture::addCase("O'Hara", rex);
    // The picker is opened twice, so a list that is appended to instead of refilled would show
    // each case twice and fail the second comparison.
    for (int round = 0; round < 2; ++round) { // opened twice: each case once
        openPicker();
        // "10-FIRST" comes before "9-LAST" because the order compares characters ('1' before '9'),
        // not numbers.
        EXPECT_EQ(entries(),
                  (std::vector<std::string>{"10-FIRST", "9-LAST", kCaseNumber, "O'Hara"}));
    }
    for (const std::string& cad :
         std::vector<std::string>{"10-FIRST", "9-LAST", "O'Hara", kCaseNumber})
        EXPECT_EQ(dataOf(cad), idOf(cad)) << cad;
    // A case of another canine must not be listed, and dataOf returns -1 for it.
    EXPECT_EQ(dataOf(kOtherCanineCase), -1);
    EXPECT_TRUE(main().FraCaseNo.visible());
    EXPECT_FALSE(main().SSTab1.visible());
    EXPECT_FALSE(main().CmdRecords(0).enabled());
    EXPECT_FALSE(main().MnuChooseCanine.enabled());
    EXPECT_FALSE(main().MnuSecurity.enabled());
    EXPECT_FALSE(main().MnuSearch.enabled());
    EXPECT_FALSE(main().MnuTables.enabled());
    // The picker's frame lies exactly over the tab control, with the same left, top and width, and
    // is taller by logon::kPickerExtraHeight.
    EXPECT_EQ(main().FraCaseNo.left(), main().SSTab1.left());
    EXPECT_EQ(main().FraCaseNo.top(), main().SSTab1.top());
    EXPECT_EQ(main().FraCaseNo.width(), main().SSTab1.width());
    EXPECT_EQ(main().FraCaseNo.height(), main().SSTab1.height() + logon::kPickerExtraHeight);
    EXPECT_EQ(focused(), &list());
}

TEST_F(CasePicker, OkOpensTheChosenCaseEvenWithAnApostrophe) {
    CaseFormFixture::addCase("O'Hara", rex);
    // Each round ends with click(7), which closes the case, so the next round opens its case from
    // a closed case form.
    for (const std::string& cad : {std::string("O'Hara"), kCaseNumber}) {
        SCOPED_TRACE(cad);
        openFromPicker(cad);
        EXPECT_TRUE(store().CaseLoaded);
        EXPECT_EQ(store().CurrentReportID, idOf(cad));
        EXPECT_EQ(main().Text1(0).text(), cad);
        EXPECT_FALSE(main().FraCaseNo.visible());
        EXPECT_TRUE(main().SSTab1.visible());
        EXPECT_EQ(bar(7).caption(), kCloseCaption);
        click(7);
    }
}

TEST_F(CasePicker, ACanineWithoutCasesShowsAnEmptyListAndOkAsksForACase) {
    user.chooseMenu(main().MnuChooseCanine);
    logOn("Baker", "Fido", "bark");
    // The delete empties this canine's list, as the next check requires.
    sql("DELETE FROM TblGeneralInfo WHERE [CAD Number] = '" + kOtherCanineCase + "'");
    openPicker();
    EXPECT_EQ(list().listCount(), 0);
    // The message is expected before the click that raises it: OK with nothing chosen shows the
    // critical no-case message and loads no case.
    expectMessage(caseform::kNoCaseText, caseform::kNoCaseTitle, controls::vbCritical);
    user.click(main().Command2(0));
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_TRUE(main().FraCaseNo.visible());
}

// A failure that ends the program runs the exit sequence itself: the critical message names the
// picker, the program ends and its windows are released, without the main window's closing.
TEST_F(CasePicker, AnUnexpectedFailureRunsTheExitSequenceDirectly) {
    int closings = 0;
    auto closing = main().on().queryUnload;
    // Wraps the main window's queryUnload handler to count closings while still running the
    // original; a count of 0 at the end shows that the exit did not pass through closing the main
    // window.
    main().on().queryUnload = [&](int& cancel, int mode) {
        ++closings;
        closing(cancel, mode);
    };
    // With the database closed, the picker's recordset cannot open; failureOf captures that same
    // failure outside the picker, so expectCritical can expect the exact message the picker shows,
    // naming "MnuUpdateCase".
    program().startUp.Db.close();
    const testsupport::Failure failure = testsupport::failureOf(
        [&] { program().startUp.Db.openRecordset(logon::caseListSql(), dao::dbOpenDynaset); });
    ASSERT_TRUE(failure.failed);
    testsupport::expectCritical(fx.host, failure, "MnuUpdateCase");
    EXPECT_THROW(openPicker(), core::ProgramEnd);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(program().startUp.ExitRunning);
    EXPECT_EQ(program().existingFrmMain(), nullptr);
}

TEST_F(CasePicker, CancelAndAnEmptyChoiceGiveTablesAndSecurityBackToAHandlerOnly) {
    struct Case {
        const char* name;
        bool viewer;
        int button; // 0 OK with nothing chosen, 1 Cancel
    };
    for (const Case c : {Case{"handler cancel", false, 1}, Case{"handler empty", false, 0},
                         Case{"viewer cancel", true, 1}, Case{"viewer empty", true, 0}}) {
        SCOPED_TRACE(c.name);
        // asViewer is called only while a handler is logged on, so "viewer cancel" logs off and
        // logs on again, and "viewer empty" stays in that viewer session.
        if (c.viewer && program().session.OfficerLoggedOn)
            asViewer();
        openPicker();
        if (c.button == 0)
            expectMessage(caseform::kNoCaseText, caseform::kNoCaseTitle, controls::vbCritical);
        user.click(main().Command2(c.button));
        EXPECT_EQ(main().MnuTables.enabled(), !c.viewer);
        EXPECT_EQ(main().MnuSecurity.enabled(), !c.viewer);
        EXPECT_TRUE(main().MnuChooseCanine.enabled());
        EXPECT_TRUE(main().MnuSearch.enabled());
        EXPECT_FALSE(store().CaseLoaded);
        // Cancel leaves the picker for the case form; after the empty OK the test clicks Cancel as
        // well, so that each case starts from the case form.
        if (c.button == 1) {
            EXPECT_FALSE(main().FraCaseNo.visible());
            EXPECT_TRUE(main().SSTab1.visible());
        } else {
            user.click(main().Command2(1));
        }
    }
}

TEST_F(CasePicker, ViewerOpensTheSamePickerFromViewCase) {
    asViewer();
    // A viewer sees the menu as kViewCaseCaption, but it opens the same picker and loads the case
    // in the same way.
    EXPECT_EQ(main().MnuUpdateCase.caption(), kViewCaseCaption);
    openFromPicker(kCaseNumber);
    EXPECT_TRUE(store().CaseLoaded);
    EXPECT_EQ(store().CurrentReportID, reportId);
}

// The whole case through the bar and the picker.
TEST_F(CasePicker, RoundTripThroughTheRealButtons) {
    const std::string cad = "RT'7";
    const long long before = allCaseRows();
    enterCase(cad);
    ASSERT_TRUE(store().CaseLoaded);
    const std::int32_t report = store().CurrentReportID;

    // One tab's rows: combo is the index of a Combo1 that is picked with entry before each row is
    // typed, or -1 when the tab has none.
    struct Rows {
        Section section;
        std::vector<TypedRow> rows;
        int combo = -1;
        std::string entry;
    };
    const std::vector<Rows> sections = {
        {Section::VehicleInfo, {vehicleRow("P-1"), vehicleRow("P-2")}, -1, ""},
        {Section::SuspectInfo, {suspectRow("O'Brien")}, -1, ""},
        {Section::DrugInfo,
         {{{{32, "3"}, {35, "Trunk"}}, {}}, {{{32, "4"}, {35, "Seat"}}, {}}},
         10,
         "Cocaine"},
        {Section::ParaphernaliaInfo, {{{{37, "2"}, {39, "Box"}}, {}}}, 12, "Pipe"},
        {Section::CurrencyInfo, {{{{41, "4"}, {43, "Wallet"}}, {}}}, 13, "Cash"},
        {Section::NarrativeInfo, {{{{47, "Dog alerted.\r\nSecond line."}}, {}}}, -1, ""},
        {Section::ConfiscatedInfo, {{{{44, "Knife"}, {45, "1"}, {46, "7.5"}}, {}}}, -1, ""},
        {Section::MissingPersonInfo, {missingPersonRow()}, -1, ""},
    };
    long long rowsWritten = 0;
    for (const Rows& s : sections) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        for (const TypedRow& row : s.rows) {
            // The first click(0) starts a new row and the second saves it; rowsWritten ends at
            // 2+1+2+1+1+1+1+1 = 10.
            click(0);
            if (s.combo >= 0)
                user.pick(main().Combo1(s.combo), s.entry);
            type(row);
            click(0);
            ++rowsWritten;
        }
        EXPECT_EQ(rowsOf(sectionDef(s.section).openName, report),
                  static_cast<long long>(s.rows.size()));
    }
    clickTab(caseform::kConditionsTab.number);
    long long ticks = 0;
    // Ticks every entry of lists 2 to 8 and counts them in ticks, since each tick becomes one row
    // in the file.
    for (int list = 2; list <= 8; ++list)
        for (int i = 0; i < main().List1(list).listCount(); ++i, ++ticks)
            main().List1(list).setSelected(i, true);
    // The update message is expected before click(1) stores the ticks.
    expectUpdated();
    click(1);

    click(7); // close
    EXPECT_FALSE(store().CaseLoaded);
    openFromPicker(cad);
    ASSERT_TRUE(store().CaseLoaded);
    EXPECT_EQ(store().CurrentReportID, report);
    expectShown(mainTab(cad));
    // Lists 0 and 1 keep their first entry selected from when the case was entered.
    EXPECT_TRUE(main().List1(0).selected(0));
    EXPECT_TRUE(main().List1(1).selected(0));
    for (int list = 2; list <= 8; ++list)
        for (int i = 0; i < main().List1(list).listCount(); ++i)
            EXPECT_TRUE(main().List1(list).selected(i)) << list << " " << i;
    for (const Rows& s : sections) {
        SCOPED_TRACE(sectionDef(s.section).recordset);
        showTabOf(s.section);
        // The first row of a tab shows as soon as the tab opens, and each later row is reached
        // with Next; Text2 counts them, for example "2 of 2" on the second vehicle.
        for (std::size_t k = 0; k < s.rows.size(); ++k) {
            if (k > 0)
                click(core::kNextButton);
            expectShown(s.rows[k]);
            if (s.combo >= 0) {
                EXPECT_EQ(main().Combo1(s.combo).text(), s.entry);
            }
            EXPECT_EQ(main().Text2.text(),
                      std::to_string(k + 1) + " of " + std::to_string(s.rows.size()));
        }
    }
    // The file: the case's own row, one activity, one agency, one location, the rows entered
    // and one row per ticked condition, and nothing else.
    EXPECT_EQ(allCaseRows(), before + 4 + rowsWritten + ticks);
    // The picker's open must neither add the case again nor duplicate it, so exactly one case
    // carries this CAD number.
    EXPECT_EQ(casesNamed(cad), 1);
    // The apostrophe in "O'Brien" has to survive both the save and the load; the name is bound as
    // a parameter here as well.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblSuspectInfo WHERE [Last Name] = ? AND [Report ID] "
                     "= " +
                         std::to_string(report),
                     "O'Brien"),
              1);
    // The narrative's line break must be stored as typed, so the query matches the full text
    // including "\r\n".
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblNarrativeInfo WHERE Narrative = ?",
                     "Dog alerted.\r\nSecond line."),
              1);
}
