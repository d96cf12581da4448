// The record command bar clicked as a person clicks it: a new case added and saved on the main
// tab and opened afresh, rows added, updated, deleted and browsed on every section tab with the
// messages and the counter, the conditions rewritten and emptied, a whole case deleted, an add
// cancelled and a case closed; saves the checks refuse keep add mode and write nothing.
#include "tests/caseform/record_bar_fixture.h"

#include "caseform/case_form_state.h"
#include "caseform/required_fields.h"

using namespace caseform;
using namespace caseform::testing;
using caseform::sectionDef;

namespace {

// Adds one helper to the shared fixture, menus(), so a test can take the add-mode state of six
// menus as a single vector and compare two such snapshots.
class RecordBar : public RecordBarFixture {
protected:
    // The menus an add switches off and a save's entry switches on, and "&Tables".
    std::vector<bool> menus() {
        // The order of the six entries is fixed, so two snapshots compare element by element. The
        // add test compares against std::vector<bool>(6, false), so adding or removing a menu here
        // changes that expectation too.
        return {main().MnuUpdateCase.enabled(),  main().MnuChooseCanine.enabled(),
                main().MnuSecurity.enabled(),    main().MnuSearch.enabled(),
                main().MnuFieldReport.enabled(), main().MnuTables.enabled()};
    }
};

} // namespace

TEST_F(RecordBar, AddThenSaveOnTheMainTabStoresAndOpensTheNewCase) {
    // enterCase drives the bar on the main tab from add to save. The checks below then hold only
    // if that save went through.
    enterCase("NEW-1");
    EXPECT_EQ(casesNamed("NEW-1"), 1);
    EXPECT_TRUE(store().CaseLoaded);
    EXPECT_TRUE(store().CaseRecordsetsOpen);
    EXPECT_EQ(main().Text1(0).text(), "NEW-1");
    // After a successful save the bar is back in browse mode: button 0 reads add again and button
    // 7 reads close rather than cancel.
    EXPECT_EQ(bar(0).caption(), kAddCaption);
    EXPECT_EQ(bar(7).caption(), kCloseCaption);
    EXPECT_TRUE(bar(1).enabled());
    EXPECT_TRUE(bar(2).enabled());
    // With a case loaded, the update-case menu is expected to stay switched off.
    EXPECT_FALSE(main().MnuUpdateCase.enabled());
    for (int t = 0; t < main().SSTab1.tabs(); ++t)
        EXPECT_TRUE(main().SSTab1.tabEnabled(t));
    // A main-tab save writes one row to each of the activity, agency and location tables, all
    // keyed by the new report ID read here.
    const std::int32_t report = store().CurrentReportID;
    EXPECT_EQ(rowsOf("TblActivityInfo", report), 1);
    EXPECT_EQ(rowsOf("TblAgencyInfo", report), 1);
    EXPECT_EQ(rowsOf("TblLocationInfo", report), 1);
}

TEST_F(RecordBar, RefusedMainSavesWriteNothingAndKeepAddMode) {
    struct Case {
        const char* name;
        bool activity, agency;
        std::string date;
        std::string cad;
        std::string text, title;
    };
    // Each case breaks exactly one requirement: no ticked activity, no ticked agency, or an empty
    // date in box 1.
    const Case cases[] = {
        {"no activity", false, true, "02/03/2021", "N-1", kNoActivityText, kNoActivityTitle},
        {"no agency", true, false, "02/03/2021", "N-2", kNoAgencyText, kNoAgencyTitle},
        {"no date", true, true, "", "N-3", kMissingRequiredText, kMissingRequiredTitle},
    };
    // Nothing may be written by any case, so one baseline taken before the loop serves all three.
    const long long before = allCaseRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickTab(0);
        // After a refused save, button 0 still reads save. Clicking it again here would be a save
        // attempt, not an add, so add is clicked only while the caption reads add.
        if (bar(0).caption() == kAddCaption)
            click(0);
        // The typed main-tab row has its date box replaced by the case's date, so the "no date"
        // case leaves a required box empty.
        TypedRow row = mainTab(c.cad);
        row.boxes[1] = c.date;
        type(row);
        // Only the first entry of each list is set, which decides whether that list has any ticked
        // entry.
        main().List1(1).setSelected(0, c.activity);
        main().List1(0).setSelected(0, c.agency);
        // The menus are taken after add mode has set them, so the comparison shows that the
        // refusal leaves them as they were.
        const std::vector<bool> menusBefore = menus();
        // The message is registered before the click because it is expected to appear during the
        // save.
        expectMessage(c.text, c.title, controls::vbCritical);
        click(0);
        EXPECT_EQ(casesNamed(c.cad), 0);
        EXPECT_EQ(allCaseRows(), before);
        EXPECT_FALSE(store().CaseLoaded);
        EXPECT_EQ(bar(0).caption(), kSaveCaption);
        EXPECT_EQ(menus(), menusBefore) << "the menus stay as add mode had them";
        EXPECT_EQ(main().Text1(0).text(), c.cad) << "what was typed stays";
    }
}

TEST_F(RecordBar, SectionRowsAddedAndSavedThroughTheBarOnEveryRowTab) {
    enterCase("SEC-1");
    // Each section starts empty in this new case, so every row count and counter below is checked
    // against this single report.
    const std::int32_t report = store().CurrentReportID;
    struct Case {
        Section section;
        TypedRow row;
        int combo = -1; // a lookup combo whose entry is picked, as a person picks it
        std::string entry;
    };
    // Each row pairs box indexes with typed text. The narrative row is only blanks and is still
    // saved as one row.
    const Case cases[] = {
        {Section::VehicleInfo, vehicleRow("P-1"), -1, ""},
        {Section::SuspectInfo, suspectRow("Roe"), -1, ""},
        {Section::DrugInfo, {{{32, "3"}, {35, "Trunk"}}, {}}, 10, "Cocaine"},
        {Section::ParaphernaliaInfo, {{{37, "2"}, {39, "Box"}}, {}}, 12, "Pipe"},
        {Section::CurrencyInfo, {{{41, "4"}, {42, "100.00"}, {43, "Wallet"}}, {}}, 13, "Cash"},
        {Section::NarrativeInfo, {{{47, "   "}}, {}}, -1, ""},
        {Section::ConfiscatedInfo, {{{44, "Knife"}, {45, "1"}, {46, "7.5"}}, {}}, -1, ""},
        {Section::MissingPersonInfo, missingPersonRow(), -1, ""},
    };
    for (const Case& c : cases) {
        // The recordset name is traced so that a failure inside the loop names its section.
        SCOPED_TRACE(sectionDef(c.section).recordset);
        showTabOf(c.section);
        // Button 0 enters add mode; while adding, button 7 becomes cancel and the add-mode limits
        // apply.
        click(0);
        expectAddModeLimits();
        EXPECT_EQ(bar(7).caption(), kCancelCaption);
        // The combo entry is picked before the boxes are typed, as a person fills the form.
        if (c.combo >= 0)
            user.pick(main().Combo1(c.combo), c.entry);
        type(c.row);
        click(0);
        // openName is the table name for the section, and it must now hold exactly the one row
        // just saved.
        EXPECT_EQ(rowsOf(sectionDef(c.section).openName, report), 1);
        EXPECT_EQ(bar(0).caption(), kAddCaption);
        EXPECT_EQ(bar(7).caption(), kCloseCaption);
        // One stored row makes the counter read "1 of 1" after the save.
        EXPECT_EQ(main().Text2.text(), "1 of 1");
        for (int t = 0; t < main().SSTab1.tabs(); ++t)
            EXPECT_TRUE(main().SSTab1.tabEnabled(t));
    }
}

TEST_F(RecordBar, RefusedSectionSavesKeepAddModesLimits) {
    // The stored case is opened; on its suspect tab the previous suspect triggers the carry-over
    // question.
    openFromPicker(kCaseNumber);
    struct Case {
        Section section;
        std::string text, title;
    };
    const Case cases[] = {
        {Section::VehicleInfo, kMissingRequiredText, kMissingRequiredTitle},
        {Section::SuspectInfo, kSuspectRepeatText, kSuspectRepeatTitle},
        {Section::NarrativeInfo, kBlankNarrativeText, kBlankNarrativeTitle},
    };
    const long long before = allCaseRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(sectionDef(c.section).recordset);
        showTabOf(c.section);
        if (c.section == Section::SuspectInfo) {
            // The case has a suspect: the carry-over question; No blanks the whole tab.
            expectMessage(kSuspectRepeatText, kSuspectRepeatTitle,
                          controls::vbYesNo | controls::vbQuestion, controls::vbNo);
            // This click is the add. It raises the question, and answering No leaves the tab
            // blank.
            click(0);
            EXPECT_EQ(main().Text1(20).text(), "");
            // The blanked tab then lacks required boxes, so the save that follows is refused as
            // missing fields.
            expectMessage(kMissingRequiredText, kMissingRequiredTitle, controls::vbCritical);
        } else {
            // This click enters add mode; the refusal message is expected on the save click below.
            click(0);
            expectMessage(c.text, c.title, controls::vbCritical);
        }
        // The save is refused: add-mode limits remain and no row is written anywhere.
        click(0);
        expectAddModeLimits();
        EXPECT_EQ(allCaseRows(), before);
        click(7); // the add abandoned: the first stored row shown again
        EXPECT_EQ(bar(0).caption(), kAddCaption);
    }
}

TEST_F(RecordBar, NavigationAtBothEndsAndTheCounter) {
    openFromPicker(kCaseNumber);
    showTabOf(Section::VehicleInfo);
    // The stored case has three vehicle rows; Last reaches the third.
    click(core::kLastButton);
    EXPECT_EQ(main().Text2.text(), "3 of 3");
    // Next on the last row shows the end message and leaves the counter and the row unchanged.
    expectMessage(caseform::kEndText, caseform::kEndTitle, controls::vbOKOnly);
    click(core::kNextButton);
    EXPECT_EQ(main().Text2.text(), "3 of 3");
    click(core::kPreviousButton);
    EXPECT_EQ(main().Text2.text(), "2 of 3");
    click(core::kFirstButton);
    EXPECT_EQ(main().Text2.text(), "1 of 3");
    // Previous on the first row shows the beginning message instead of moving.
    expectMessage(caseform::kBeginningText, caseform::kBeginningTitle, controls::vbOKOnly);
    click(core::kPreviousButton);
    EXPECT_EQ(main().Text2.text(), "1 of 3");
    // The first stored vehicle row carries the plate ABC in box 16.
    EXPECT_EQ(main().Text1(16).text(), "ABC");
}

TEST_F(RecordBar, NavigationOnTheMainAndConditionsTabsChangesNothing) {
    openFromPicker(kCaseNumber);
    // Tab 0 and the conditions tab have no rows to browse, so every navigation button must leave
    // both the counter and the CAD box alone.
    for (int tab : {0, caseform::kConditionsTab.number}) {
        clickTab(tab);
        const std::string counter = main().Text2.text();
        const std::string cad = main().Text1(0).text();
        // The handler is called directly for each index from the first to the last navigation
        // button, which assumes those indexes are contiguous.
        for (int b = core::kFirstButton; b <= core::kLastButton; ++b)
            CmdRecords_Click(main(), b);
        EXPECT_EQ(main().Text2.text(), counter);
        EXPECT_EQ(main().Text1(0).text(), cad);
    }
}

TEST_F(RecordBar, DeleteOfTheFirstMiddleAndLastRow) {
    struct Case {
        const char* name;
        int moveTo; // button reaching the row, 0: none
        int nextBefore;
        std::vector<std::string> left; // plates left, in order
    };
    const Case cases[] = {
        {"first", core::kFirstButton, 0, {"P-2", "P-3"}},
        {"middle", core::kNextButton, 0, {"P-1", "P-3"}},
        {"last", core::kLastButton, 0, {"P-1", "P-2"}},
    };
    // n gives each case its own CAD number (DEL-1, DEL-2, DEL-3), because a number already in use
    // is refused, as a later test shows.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterCase("DEL-" + std::to_string(++n));
        const std::int32_t report = store().CurrentReportID;
        showTabOf(Section::VehicleInfo);
        for (const char* plate : {"P-1", "P-2", "P-3"})
            enterRow(vehicleRow(plate));
        // From the first row, Next reaches the middle row and Last the third; the first case needs
        // no second click.
        click(core::kFirstButton);
        if (c.moveTo != core::kFirstButton)
            click(c.moveTo);
        expectDeleted();
        click(2);
        EXPECT_EQ(rowsOf("TblVehicleInfo", report), 2);
        // After any of the three deletes the first remaining row is shown: for example, deleting
        // P-1 leaves "1 of 2" with P-2, then P-3.
        EXPECT_EQ(main().Text2.text(), "1 of 2");
        EXPECT_EQ(main().Text1(16).text(), c.left[0]);
        click(core::kNextButton);
        EXPECT_EQ(main().Text1(16).text(), c.left[1]);
        // Closing lets the next iteration start from add on the main tab.
        click(7); // close
    }
}

TEST_F(RecordBar, DeleteOnAnEmptySectionSaysNothingWasDeleted) {
    openFromPicker(kCaseNumber);
    showTabOf(Section::DrugInfo);
    const long long before = allCaseRows();
    // An empty section leaves delete disabled; the direct handler call below checks the handler
    // itself.
    EXPECT_FALSE(bar(2).enabled());
    CmdRecords_Click(main(), core::kDeleteButton); // run anyway: no message, nothing was deleted
    EXPECT_EQ(allCaseRows(), before);
    // Box 35 belongs to the drug tab and stays blank because no row was loaded.
    EXPECT_EQ(main().Text1(35).text(), "");
}

TEST_F(RecordBar, UpdateWritesTheRowShownAndSaysSo) {
    openFromPicker(kCaseNumber);
    showTabOf(Section::VehicleInfo);
    // The update targets the second of three rows, so the counter must stay on 2 afterwards.
    click(core::kNextButton);
    main().Text1(16).setText("CHANGED");
    expectUpdated();
    click(1);
    EXPECT_EQ(main().Text2.text(), "2 of 3");
    // The count shows the changed plate reached the stored row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE [License Number] = ?", "CHANGED"),
              1);

    clickTab(0);
    // Box 4 of the main tab is stored as the location's common name.
    TypedRow row = mainTab(kCaseNumber);
    row.boxes[4] = "Garage";
    type(row);
    // The first entry of each list is ticked so that the update passes the list checks.
    tickFirst(0);
    tickFirst(1);
    expectUpdated();
    click(1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblLocationInfo WHERE [Report ID] = " +
                     std::to_string(reportId) + " AND [Common Name] = 'Garage'"),
              1);
    // After the update the case still has one agency row.
    EXPECT_EQ(rowsOf("TblAgencyInfo", reportId), 1);

    // The main tab's update checks its lists as the save does.
    for (int i = 0; i < main().List1(0).listCount(); ++i)
        main().List1(0).setSelected(i, false);
    expectMessage(kNoAgencyText, kNoAgencyTitle, controls::vbCritical);
    click(1);
    // The refused update leaves the stored agency row as it was.
    EXPECT_EQ(rowsOf("TblAgencyInfo", reportId), 1);
}

// The fixture starts with no case loaded, so an update on the main tab has nothing to write.
TEST_F(RecordBar, UpdateOnTheMainTabWithoutACaseDoesNothing) {
    clickTab(0);
    const long long before = allCaseRows();
    CmdRecords_Click(main(), core::kUpdateButton);
    EXPECT_EQ(allCaseRows(), before);
    EXPECT_FALSE(store().CaseLoaded);
}

TEST_F(RecordBar, ConditionsRewrittenAndEmptied) {
    openFromPicker(kCaseNumber);
    clickTab(caseform::kConditionsTab.number);
    // Add is disabled on the conditions tab; its lists are written by update only.
    EXPECT_FALSE(bar(0).enabled());
    // Lists 2 to 8 are the seven condition lists whose tables are checked after the delete.
    for (int list = 2; list <= 8; ++list)
        main().List1(list).setSelected(1, true);
    expectUpdated();
    click(1);
    EXPECT_EQ(rowsOf("TblAreaTypeInfo", reportId), 1);
    EXPECT_EQ(rowsOf("TblWindTypeInfo", reportId), 1);
    expectUpdated();
    // Button 0 is disabled, but the handler is called directly; it repeats the rewrite and does
    // not add a second row.
    CmdRecords_Click(main(), core::kAddSaveButton); // the same rewrite: still one row each
    EXPECT_EQ(rowsOf("TblAreaTypeInfo", reportId), 1);
    // Delete on this tab empties all seven condition tables for the report.
    expectDeleted();
    click(2);
    for (const char* t :
         {"TblAreaTypeInfo", "TblGeneralConditionsInfo", "TblDirectionsInfo",
          "TblLightingConditionsInfo", "TblTemperatureInfo", "TblTerrainInfo", "TblWindTypeInfo"})
        EXPECT_EQ(rowsOf(t, reportId), 0) << t;
}

// A case's conditions come back ticked, each list showing the entry it ticked last as its
// current entry.
TEST_F(RecordBar, LoadedConditionsShowTheirLastTickedEntry) {
    // The reference is taken before the case opens so that the loaded ticks can be read from the
    // same list.
    const controls::ListBox& areas = main().List1(2);
    ASSERT_GE(areas.listCount(), 2);
    // Two area rows are inserted straight into the table using the item data of entries 0 and 1.
    for (int i : {0, 1})
        sql("INSERT INTO TblAreaTypeInfo ([Report ID], [Area Type ID]) VALUES (" +
            std::to_string(reportId) + ", " + std::to_string(areas.itemData(i)) + ")");
    openFromPicker(kCaseNumber);
    EXPECT_TRUE(areas.selected(0));
    EXPECT_TRUE(areas.selected(1));
    // Entries 0 and 1 were ticked in that order, so the list's current entry is 1.
    EXPECT_EQ(areas.listIndex(), 1);
}

TEST_F(RecordBar, WholeCaseDeleteRemovesTheLoadedCaseOnly) {
    openFromPicker(kCaseNumber);
    // A loaded case has the field-report menu on; the delete must switch it off.
    ASSERT_TRUE(main().MnuFieldReport.enabled());
    // A second case's count is taken so the check can show it survives the delete.
    const long long other = casesNamed(kOtherCanineCase);
    // The search list gets the case's number and one other entry; the delete is expected to leave
    // only one.
    main().List3.addItem(kCaseNumber);
    main().List3.addItem("X-9");
    expectDeleted();
    click(2);
    EXPECT_EQ(casesNamed(kCaseNumber), 0);
    EXPECT_EQ(rowsOf("TblVehicleInfo", reportId), 0);
    EXPECT_EQ(rowsOf("TblSuspectInfo", reportId), 0);
    EXPECT_EQ(casesNamed(kOtherCanineCase), other);
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_EQ(main().List3.listCount(), 1);
    EXPECT_EQ(main().Text1(0).text(), "");
    EXPECT_TRUE(bar(0).enabled());
    EXPECT_EQ(bar(0).caption(), kAddCaption);
    // Only add stays enabled, as after a close.
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(bar(i).enabled()) << i;
    EXPECT_TRUE(main().MnuSearch.enabled());
    // The deleted case can no longer be printed.
    EXPECT_FALSE(main().MnuFieldReport.enabled());

    // With no case loaded the delete removes nothing and says nothing.
    const long long before = allCaseRows();
    // A second delete with no case loaded finds nothing to remove.
    CmdRecords_Click(main(), core::kDeleteButton);
    EXPECT_EQ(allCaseRows(), before);
}

TEST_F(RecordBar, CancelDuringAnAddShowsTheFirstStoredRowAgain) {
    openFromPicker(kCaseNumber);
    showTabOf(Section::VehicleInfo);
    // Moving to the last row first makes the cancel's return to row 1 visible in the counter.
    click(core::kLastButton);
    click(0);
    main().Text1(16).setText("TYPED");
    click(7);
    EXPECT_EQ(bar(0).caption(), kAddCaption);
    EXPECT_EQ(bar(7).caption(), kCloseCaption);
    EXPECT_EQ(main().Text1(16).text(), "ABC");
    EXPECT_EQ(main().Text2.text(), "1 of 3");
    for (int t = 0; t < main().SSTab1.tabs(); ++t)
        EXPECT_TRUE(main().SSTab1.tabEnabled(t));
    // The typed plate was never stored.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE [License Number] = ?", "TYPED"), 0);
}

TEST_F(RecordBar, CloseLeavesABlankFormWithOnlyAdd) {
    openFromPicker(kCaseNumber);
    showTabOf(Section::SuspectInfo);
    click(7);
    // A close returns to the main tab and releases the case's recordsets.
    EXPECT_EQ(main().SSTab1.tab(), 0);
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_FALSE(store().CaseRecordsetsOpen);
    EXPECT_TRUE(store().rs(Section::VehicleInfo).isNothing());
    EXPECT_EQ(main().Text1(0).text(), "");
    EXPECT_EQ(main().Text1(20).text(), "");
    // After a close, button 7 reads cancel but is disabled with buttons 1 to 6.
    EXPECT_EQ(bar(7).caption(), kCancelCaption);
    EXPECT_TRUE(bar(0).enabled());
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(bar(i).enabled()) << i;
    EXPECT_TRUE(main().MnuUpdateCase.enabled());
    EXPECT_TRUE(main().MnuSearch.enabled());
    EXPECT_TRUE(main().MnuChooseCanine.enabled());
}

TEST_F(RecordBar, SearchListButtonToggles) {
    // The caption is set first so the toggle starts from a known state.
    main().CmdRecords(8).setCaption(kShowSearchListCaption);
    CmdRecords_Click(main(), core::kSearchListButton);
    EXPECT_EQ(bar(8).caption(), kHideSearchListCaption);
    EXPECT_TRUE(main().List3.visible());
    CmdRecords_Click(main(), core::kSearchListButton);
    EXPECT_EQ(bar(8).caption(), kShowSearchListCaption);
    EXPECT_FALSE(main().List3.visible());
}

TEST_F(RecordBar, AnIndexOutsideTheBarChangesNothing) {
    openFromPicker(kCaseNumber);
    const long long before = allCaseRows();
    // 9 is one past the search-list button, the highest index the bar uses here; -1 and 42 also
    // lie outside it.
    for (int i : {-1, 9, 42})
        CmdRecords_Click(main(), i);
    EXPECT_EQ(allCaseRows(), before);
    EXPECT_TRUE(store().CaseLoaded);
}

namespace {
class RecordBarViewer : public RecordBarFixture {
protected:
    // The fixture's handler logs off and a viewer logs on.
    RecordBarViewer() {
        // The viewer's logon comes through the choose-canine menu after the handler is logged off.
        user.chooseMenu(main().MnuChooseCanine);
        logOn("", "Rex", "");
    }
};
} // namespace

TEST_F(RecordBarViewer, CancelOrCloseLogsAViewerOff) {
    openFromPicker(kCaseNumber);
    // For a viewer, button 7 logs off as well: the logon frame returns and focus lands in Combo2.
    click(7);
    EXPECT_TRUE(main().Frame1.visible());
    EXPECT_FALSE(main().SSTab1.visible());
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_EQ(focused(), &main().Combo2);
}

TEST_F(RecordBar, AddOnTheMainTabBlanksTheFormAndSwitchesTheMenusOff) {
    openFromPicker(kCaseNumber);
    click(7); // closed: "&Add" is the one button left
    ASSERT_EQ(bar(0).caption(), kAddCaption);
    // Text left in the CAD box must be cleared when add blanks the form.
    main().Text1(0).setText("LEFT-OVER");
    click(0);
    EXPECT_EQ(bar(0).caption(), kSaveCaption);
    EXPECT_EQ(bar(7).caption(), kCancelCaption);
    EXPECT_TRUE(bar(7).enabled());
    EXPECT_EQ(main().Text1(0).text(), "");
    // Add switches all six menus off.
    EXPECT_EQ(menus(), std::vector<bool>(6, false));
    EXPECT_FALSE(caseform::state(program()).SearchPending);
}

TEST_F(RecordBar, ASaveWhoseThirdWriteFailsLeavesTheFileAsItWasAndStaysInAddMode) {
    const long long before = allCaseRows();
    // The agency insert is armed to fail before the save, so the save stops partway through.
    failNext("INSERT", "TblAgencyInfo");
    expectDuplicateKeyMessage();
    enterCase("FAIL-3");
    // No row of the case remains, including those written before the failure, and add mode is
    // kept.
    EXPECT_EQ(allCaseRows(), before);
    EXPECT_EQ(casesNamed("FAIL-3"), 0);
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_EQ(bar(0).caption(), kSaveCaption);
    EXPECT_EQ(main().Text1(0).text(), "FAIL-3");
}

TEST_F(RecordBar, ACaseNumberAlreadyUsedIsRefusedInOurWordsAndTheTabStaysInAddMode) {
    const long long before = allCaseRows();
    // The user sees this message, not the engine's text.
    expectMessage("The CAD Number is already used by another record.", core::kProgramTitle,
                  controls::vbOKOnly);
    ::testing::internal::CaptureStderr();
    enterCase(kCaseNumber);
    // The statement and the engine's message are for whoever debugs: on the standard error.
    const std::string debug = ::testing::internal::GetCapturedStderr();
    // The debug line names the failing routine, the error number, the message and the statement.
    EXPECT_NE(debug.find("UpdateGeneralInfo: error 3022: The CAD Number is already used by "
                         "another record. [INSERT INTO \"TblGeneralInfo\""),
              std::string::npos)
        << debug;
    EXPECT_NE(debug.find("UNIQUE constraint failed: TblGeneralInfo.CAD Number]"), std::string::npos)
        << debug;
    // The existing case with that number is still the only one.
    EXPECT_EQ(casesNamed(kCaseNumber), 1);
    EXPECT_EQ(allCaseRows(), before);
    EXPECT_FALSE(store().SaveSucceeded);
    EXPECT_EQ(bar(0).caption(), kSaveCaption);
    EXPECT_EQ(main().Text1(0).text(), kCaseNumber);
}

TEST_F(RecordBar, SuspectCarryOverQuestionKeepsTheSuspectOnYes) {
    struct Case {
        int answer;
        std::string lastName;
    };
    // Yes keeps the suspect's last name; No blanks it.
    for (const Case& c : {Case{controls::vbYes, "Doe"}, Case{controls::vbNo, ""}}) {
        SCOPED_TRACE(c.answer);
        // Each answer reopens the case so the stored suspect Doe is shown again.
        openFromPicker(kCaseNumber);
        showTabOf(Section::SuspectInfo);
        ASSERT_EQ(main().Text1(20).text(), "Doe");
        expectMessage(kSuspectRepeatText, kSuspectRepeatTitle,
                      controls::vbYesNo | controls::vbQuestion, c.answer);
        click(0);
        // The answer given is kept in the form state.
        EXPECT_EQ(state(program()).SuspectRepeatAnswer, c.answer);
        EXPECT_EQ(main().Text1(20).text(), c.lastName);
        EXPECT_EQ(main().Text1(27).text(), "") << "the arresting officer is always blanked";
        click(7); // the add abandoned
        click(7); // the case closed
    }
}
