// The reference-table window's own rules, each through what a person does: the officer's own
// password, the security flag, moving while adding, the lookup combos, refused saves and
// updates, system rows, values their columns cannot hold, the list grid, the calendar, pastes,
// hostile text, the main window's lists after closing, and the required marks.
#include "core/frm_main.h"
#include "reftables/record_commands.h"
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace reftables::testing {
namespace {

using Expected = TablesProgram::Expected;
// The message a save or update gives when a yellow (required) box is empty; it is expected below
// for an officer saved without an agency and for a direction emptied on update.
const Expected kMissing{kMissingRequiredText, kMissingRequiredTitle, controls::vbCritical};

// Reads one column of one officer row, found by its rowid; the column name is quoted so names with
// spaces such as "Officer Name" work. It takes the first value of the first row, so the row must
// exist.
std::string officerColumn(TablesProgram& t, std::int32_t id, const char* column) {
    return t.query(std::string("SELECT \"") + column +
                   "\" FROM TblOfficer WHERE rowid = " + std::to_string(id))[0][0];
}

// Baker, logged on as a handler, may change his own password even though he is in use as Rex's
// handler, while another officer's password stays out of his reach. The file holds the typed
// "growl" as "Growl", with its first letter raised.
TEST_F(TablesTest, AHandlerStoresHisOwnPasswordAloneAndNoOtherOfficersPassword) {
    const std::int32_t hall = addOfficer("Hall", "h");
    startAsHandler();
    inWindow("TblOfficer", [&](core::FrmTables& w) {
        show(w, baker);
        EXPECT_FALSE(w.TxtTable(5).locked());
        EXPECT_EQ(w.TxtTable(5).passwordChar(), "*");
        retype(w.TxtTable(5), "growl");
        click(w, kUpdate, {kRecordUpdated});
        EXPECT_EQ(officerColumn(*this, baker, "Password"), "Growl");
        // Anything else of his own row keeps the guard: he handles Rex.
        retype(w.TxtTable(2), "Sergeant");
        // The rank change is refused because Baker handles Rex; the rank he was added with ("") is
        // still in the file.
        click(w, kUpdate, {{kUpdateHandlerText, kInUseTitle, controls::vbCritical}});
        EXPECT_EQ(officerColumn(*this, baker, "Rank"), "");

        // Another officer's password box is locked, and never stored by a handler.
        show(w, hall);
        EXPECT_TRUE(w.TxtTable(5).locked());
        // setText goes around the locked box the way no keys could. The update still stores only
        // the rank, and Hall's password stays "h", exactly as it was written into the file.
        w.TxtTable(5).setText("stolen");
        retype(w.TxtTable(2), "Corporal");
        click(w, kUpdate, {kRecordUpdated});
        EXPECT_EQ(officerColumn(*this, hall, "Rank"), "Corporal");
        EXPECT_EQ(officerColumn(*this, hall, "Password"), "h");

        // A new officer's password box takes typing.
        click(w, kAddSave);
        EXPECT_FALSE(w.TxtTable(5).locked());
    });
}

// The flag stored as 1 shows as "1", so an update with nothing changed writes 1 back rather than
// some other form of true.
TEST_F(TablesTest, TheSecurityFlagReadsBackAsOneOrZeroSoAnUntouchedUpdateKeepsIt) {
    sql("UPDATE TblSecurity SET \"Security On\" = 1, \"Viewer Password\" = 'eye'");
    startAsAdministrator();
    inWindow("TblSecurity", [&](core::FrmTables& w) {
        EXPECT_EQ(w.TxtTable(1).text(), "1");
        click(w, kUpdate, {kRecordUpdated});
        // A paste passes the flag's key rule character by character.
        retype(w.TxtTable(1), "");
        // The flag's key rule runs on each pasted character: '0' is taken and '2' is refused with
        // this message, so "02" leaves "0". Nothing is updated afterwards, so the file keeps 1, as
        // the query below checks.
        host().expectMessage(kSecurityFlagText, kSecurityFlagTitle, controls::vbInformation);
        user.paste("02");
        EXPECT_EQ(w.TxtTable(1).text(), "0");
    });
    EXPECT_EQ(query("SELECT \"Security On\", \"Viewer Password\" FROM TblSecurity"),
              (std::vector<Texts>{{"1", "eye"}}));
}

// "&Next" while adding drops the unsaved "West": the add caption returns and the next stored row
// is shown. The second "&Add" is never saved, because the fixture's closing click leaves it, so
// the table still holds only its two rows.
TEST_F(TablesTest, AMoveWhileAddingEndsTheAddingSoNoCopyIsStored) {
    addRows("TblDirections", {{std::string("North")}, {std::string("South")}});
    startAsAdministrator();
    inWindow("TblDirections", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.typeInto(w.TxtTable(1), "West");
        click(w, kNext);
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kAddCaption);
        EXPECT_EQ(w.TxtTable(1).text(), "South");
        EXPECT_TRUE(w.CmdRecordControls(kUpdate).enabled());
        click(w, kAddSave);
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
    });
    EXPECT_EQ(count("TblDirections"), 2);
}

// Baker's agency ID 1 shows as "N / A", an entry the fresh file holds. Lost's agency 999 matches
// no entry, so the combo is blank while the ID box keeps "999".
TEST_F(TablesTest, ALookupLeftWithoutAnExactEntryEmptiesItsIdBox) {
    const std::int32_t lost = addOfficer("Lost", "l", std::int32_t{999});
    startAsAdministrator();
    inWindow("TblOfficer", [&](core::FrmTables& w) {
        // An agency that no entry has: the combo shows nothing, the box the stored ID.
        show(w, baker);
        EXPECT_EQ(w.Combo1(0).text(), "N / A");
        show(w, lost);
        EXPECT_EQ(w.Combo1(0).text(), "");
        EXPECT_EQ(w.TxtTable(1).text(), "999");

        click(w, kAddSave);
        ASSERT_EQ(program().screen().activeControl(), &w.Combo1(0));
        user.type("co");
        EXPECT_EQ(w.Combo1(0).text(), "County Patrol");
        EXPECT_EQ(w.TxtTable(1).text(), std::to_string(agency));
        // Characters 0 to 13 cover all of "County Patrol" (13 letters), so "zz" replaces it. Tab
        // leaves with no exact entry, which empties both the combo and its ID box.
        user.selectText(w.Combo1(0), 0, 13);
        user.type("zz");
        user.pressTab();
        EXPECT_EQ(w.Combo1(0).text(), "");
        EXPECT_EQ(w.TxtTable(1).text(), "");
        user.typeInto(w.TxtTable(4), "Nash");
        user.typeInto(w.TxtTable(5), "n");
        // The refused save keeps the window adding (the caption stays "Save"), so the next save
        // still inserts the row.
        click(w, kAddSave, {kMissing});
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
        // Chosen with Enter, it is stored.
        user.focus(w.Combo1(0));
        user.type("County Patrol");
        user.pressEnter();
        click(w, kAddSave, {kRecordAdded});
    });
    EXPECT_EQ(query("SELECT \"Agency Name\" FROM TblOfficer WHERE \"Officer Name\" = 'Nash'"),
              (std::vector<Texts>{{std::to_string(agency)}}));
}

// With no rows, "&Update" is disabled. Calling the click handler directly shows the message it
// gives when it has no row to store.
TEST_F(TablesTest, ARefusedSaveKeepsAddingAndAnUpdateChecksLikeASave) {
    const std::int32_t north = addRows("TblDirections", {{std::string("North")}})[0];
    startAsAdministrator();
    inWindow("TblActivity", [&](core::FrmTables& w) {
        // An empty table: "&Update" has no row to store.
        EXPECT_FALSE(w.CmdRecordControls(kUpdate).enabled());
        host().expectMessage(kNoRowText, kNoRowTitle, controls::vbInformation);
        CmdRecordControls_Click(w, kUpdate);

        // The activity code is no yellow box, but the file refuses it empty.
        click(w, kAddSave);
        user.typeInto(w.TxtTable(2), "Patrol");
        // The file's own empty-text check refuses the save. The window stays adding, with Update,
        // Delete and List disabled until a save succeeds.
        click(w, kAddSave,
              {{"The Activity Code cannot be an empty text.\nThis is a required field.",
                "EMPTY FIELDS NOT ALLOWED", controls::vbInformation}});
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
        for (int b : {kUpdate, kDelete, kList})
            EXPECT_FALSE(w.CmdRecordControls(b).enabled());
        user.typeInto(w.TxtTable(1), "PAT");
        click(w, kAddSave, {kRecordAdded});
    });
    EXPECT_EQ(query("SELECT \"Activity Code\", Activity FROM TblActivity"),
              (std::vector<Texts>{{"PAT", "Patrol"}}));

    // An update applies the same required-box check as a save, so emptying North's only box is
    // refused and North stays in the file.
    inWindow("TblDirections", [&](core::FrmTables& w) {
        show(w, north);
        retype(w.TxtTable(1), "");
        click(w, kUpdate, {kMissing});
    });
    EXPECT_EQ(count("TblDirections", "Direction = 'North'"), 1);
}

// The "N / A" mark in the statute code makes the row a system row. Typing and pasting are each
// refused with their own message, and the delete is refused. The count of 2 is the row added here
// plus one the fresh file already holds.
TEST_F(TablesTest, SystemRowsRefuseEditingAndDeletingByTheirMarks) {
    const std::int32_t statute =
        addRows("TblViolations", {{std::string("N / A 12"), std::string("None")}})[0];
    startAsAdministrator();
    inWindow("TblViolations", [&](core::FrmTables& w) {
        show(w, statute);
        host().expectMessage(kEditNotAllowedText, kEditNotAllowedTitle, controls::vbInformation);
        user.typeInto(w.TxtTable(2), "x");
        host().expectMessage(kEditNotAllowedText, kEditNotAllowedTitle, controls::vbInformation);
        user.paste("y");
        EXPECT_EQ(w.TxtTable(2).text(), "None");
        click(w, kDelete, {{kSystemRowText, kDeleteNotAllowedTitle, controls::vbInformation}});
    });
    EXPECT_EQ(count("TblViolations"), 2);

    // While a new row is added the mark typed refuses nothing.
    inWindow("TblAgency", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.typeInto(w.TxtTable(2), "N / A");
        user.typeInto(w.TxtTable(1), "Sheriff");
        EXPECT_EQ(w.TxtTable(1).text(), "Sheriff");
        click(w, kAddSave, {kRecordAdded});
    });
    EXPECT_EQ(count("TblAgency", "\"Agency Name\" = 'Sheriff'"), 1);
}

TEST_F(TablesTest, ADateBoxThatHoldsNoDateIsRefusedAndTheCalendarFillsIt) {
    // Today is fixed on a leap day, so the calendar's starting value can be checked exactly when
    // the box holds no date.
    host().setToday({2024, 2, 29});
    startAsAdministrator();
    inWindow("TblCanine", [&](core::FrmTables& w) {
        show(w, rex);
        // "Date In Service": typed text left for the calendar, which keeps it.
        user.typeInto(w.TxtTable(10), "abc");
        user.dblClick(w.TxtTable(10));
        EXPECT_TRUE(w.Calendar1.visible());
        EXPECT_EQ(w.Calendar1.value(), (runtime::Date{2024, 2, 29}));
        // The calendar is open but "abc" is still in the box, so the update is refused as an
        // invalid date.
        click(w, kUpdate, {{kInvalidDateText, kInvalidDateTitle, controls::vbCritical}});
        user.pickDate(w.Calendar1, {2023, 7, 4});
        EXPECT_FALSE(w.Calendar1.visible());
        EXPECT_EQ(w.TxtTable(10).text(), "07/04/2023");
        click(w, kUpdate, {kRecordUpdated});
        // A box whose caption names no date opens nothing.
        user.dblClick(w.TxtTable(3));
        EXPECT_FALSE(w.Calendar1.visible());
        user.dblClick(w.TxtTable(13));
        EXPECT_TRUE(w.Calendar1.visible());
    });
    EXPECT_EQ(
        query("SELECT \"Date In Service\" FROM TblCanine WHERE rowid = " + std::to_string(rex)),
        (std::vector<Texts>{{"07/04/2023"}}));
    // A fresh opening starts with the calendar hidden, even though it was last left open.
    inWindow("TblCanine", [&](core::FrmTables& w) { EXPECT_FALSE(w.Calendar1.visible()); });
}

TEST_F(TablesTest, TheGridNamesLookupsShowsRawIdsRefreshesAfterADeleteAndKeepsTheRowShown) {
    addOfficer("Lost", "secret", std::int32_t{999});
    const std::int32_t north = addRows("TblDirections", {{std::string("North")}})[0];
    const std::int32_t south = addRows("TblDirections", {{std::string("South")}})[0];
    startAsAdministrator();
    inWindow("TblOfficer", [&](core::FrmTables& w) {
        click(w, kList);
        controls::Grid& grid = w.MSFlexGrid1;
        ASSERT_TRUE(grid.visible());
        // Row 0 is the header, and Baker and Lost are rows 2 and 3. Lookups show the agency's name
        // where one exists and the raw ID otherwise, and the password column is always listed
        // empty.
        ASSERT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.textMatrix(0, 1), "Agency Name");
        EXPECT_EQ(grid.textMatrix(2, 1), "N / A"); // Baker's agency, by name
        EXPECT_EQ(grid.textMatrix(3, 1), "999");   // no such agency: the raw ID
        EXPECT_EQ(grid.textMatrix(3, 4), "Lost");
        EXPECT_EQ(grid.textMatrix(3, 5), ""); // no password is listed
        // The width works out to (11 + 4) * 75 = 1125, where 11 is the length of "Agency Name".
        EXPECT_EQ(grid.colWidth(1), (11 + 4) * 75.0f);
    });
    inWindow("TblOfficer", [&](core::FrmTables& w) { EXPECT_FALSE(w.MSFlexGrid1.visible()); });
    inWindow("TblDirections", [&](core::FrmTables& w) {
        show(w, north);
        click(w, kList);
        // Deleting while the grid is shown rebuilds it: a header plus the one remaining row,
        // South.
        click(w, kDelete, {kConfirmYes});
        ASSERT_TRUE(w.MSFlexGrid1.visible());
        EXPECT_EQ(w.MSFlexGrid1.rows(), 2);
        EXPECT_EQ(w.MSFlexGrid1.textMatrix(1, 1), "South");
        // A row deleted behind the window's back: the double-click keeps the row shown.
        sql("DELETE FROM TblDirections WHERE rowid = " + std::to_string(south));
        EXPECT_EQ(w.TxtTable(1).text(), "South");
        user.pickCell(w.MSFlexGrid1, 1, 0, true);
        EXPECT_FALSE(w.MSFlexGrid1.visible());
        EXPECT_EQ(w.TxtTable(1).text(), "South");
    });
}

// Unit Value is changed to a whole-number column in this schema. "9E99" is far beyond any
// whole-number range, so the save is refused with the column's caption in the message and nothing
// is written.
TEST(TablesVariant, AValueItsColumnCannotHoldIsRefusedAndNothingStored) {
    dao::SchemaDef schema = db::trelmorSchema();
    for (dao::TableDef& t : schema)
        if (t.name == "TblDrugs")
            t.columns[2].type = dao::FieldType::Long; // a whole-number unit value
    TablesProgram t(schema);
    t.startAsAdministrator();
    t.inWindow("TblDrugs", [&](core::FrmTables& w) {
        t.click(w, kAddSave);
        t.user.typeInto(w.TxtTable(1), "Heroin");
        t.user.typeInto(w.TxtTable(2), "9E99");
        t.user.typeInto(w.TxtTable(3), "Gram");
        t.click(w, kAddSave,
                {{std::string(kInvalidValueText) + "Unit Value.", kInvalidValueTitle,
                  controls::vbCritical}});
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
        t.retype(w.TxtTable(2), "12");
        t.click(w, kAddSave, {kRecordAdded});
    });
    EXPECT_EQ(t.query("SELECT Drug, \"Unit Value\" FROM TblDrugs"),
              (std::vector<Texts>{{"Heroin", "12"}}));
}

TEST_F(TablesTest, HostileTextIsStoredAsTheBoxesHoldIt) {
    startAsAdministrator();
    // The text mixes quotes, percent signs, LIKE and bracket wildcards, and a statement separator.
    // Both columns must come back exactly as the boxes hold them, and TblState must stay
    // untouched.
    const std::string hostile = "o'Neil \"50%\" _*[x]; DROP TABLE TblState;--";
    const std::string longText(150, 'w');
    inWindow("TblViolations", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.typeInto(w.TxtTable(1), hostile.substr(0, 20));
        user.focus(w.TxtTable(2));
        user.paste(hostile + "\t\x01" + longText);
        user.pressTab();
        // The paste also carries a tab, a control character and 150 more letters, yet the
        // violation box ends at 100 characters. The stored value is compared with the box rather
        // than with the paste.
        EXPECT_EQ(static_cast<int>(w.TxtTable(2).text().size()), 100);
        click(w, kAddSave, {kRecordAdded});
        const Texts row =
            query("SELECT \"Statute Code\", Violation FROM TblViolations WHERE rowid = " +
                  w.TxtTable(0).text())[0];
        EXPECT_EQ(row[0], hostile.substr(0, 20));
        EXPECT_EQ(row[1], w.TxtTable(2).text());
    });
    EXPECT_EQ(count("TblState"), 0);
}

TEST_F(TablesTest, ClosingRebuildsTheMainWindowsListsOfTheTable) {
    startAsAdministrator();
    inWindow("TblDirections", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.typeInto(w.TxtTable(1), "Northwest");
        click(w, kAddSave, {kRecordAdded});
    });
    const controls::ListBox& winds = main().List1(4);
    ASSERT_EQ(winds.listCount(), 1);
    EXPECT_EQ(winds.list(0), "Northwest");
    // Each entry's item data is its row's rowid, so the newest direction carries the table's
    // largest rowid.
    EXPECT_EQ(std::to_string(winds.itemData(0)),
              query("SELECT max(rowid) FROM TblDirections")[0][0]);

    inWindow("TblOfficer", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.pick(w.Combo1(0), "County Patrol");
        user.typeInto(w.TxtTable(4), "Quinn");
        // Saving an officer without a password first warns that one is recommended, then adds the
        // row. Both messages are queued before the click.
        host().expectMessage(kPasswordRecommendedText, kPasswordRecommendedTitle,
                             controls::vbCritical);
        click(w, kAddSave, {kRecordAdded});
    });
    // Both officer lists on the main window are rebuilt on close and now hold three names,
    // including Quinn. The canine list is unchanged, and the main window is enabled again.
    for (const controls::ComboBox* combo : {&main().Combo2, &main().Combo1(7)}) {
        EXPECT_EQ(combo->listCount(), 3);
        bool quinn = false;
        for (int i = 0; i < combo->listCount(); ++i)
            quinn = quinn || combo->list(i) == "Quinn";
        EXPECT_TRUE(quinn);
    }
    EXPECT_EQ(main().Combo1(0).listCount(), 1);
    EXPECT_EQ(main().Combo1(0).list(0), "Rex");
    EXPECT_TRUE(main().enabled());

    // The window's close box closes it the same way, keeping the window for the next opening.
    inWindow("TblDirections", [&](core::FrmTables& w) {
        click(w, kAddSave);
        user.typeInto(w.TxtTable(1), "Southeast");
        click(w, kAddSave, {kRecordAdded});
        user.closeWindow(w);
        EXPECT_FALSE(w.visible());
        // Closing through the window's close box hides the same window object, so the next opening
        // reuses it. The list rebuild on close still happens, giving a second direction.
        EXPECT_EQ(program().existingFrmTables(), &w);
    });
    EXPECT_EQ(winds.listCount(), 2);
    EXPECT_FALSE(program().startUp.Rs.isOpen());
}

TEST_F(TablesTest, EachOpeningMarksItsOwnRequiredBoxesAndPlacesTheFocus) {
    startAsAdministrator();
    inWindow("TblCanine", [&](core::FrmTables& w) {
        for (int k : {0, 1})
            EXPECT_EQ(w.Combo1(k).backColor(), controls::kYellow);
        // The handler's combo sits over its ID box, and the ID box is removed from the tab order
        // so Tab skips it.
        EXPECT_EQ(w.Combo1(0).left(), w.TxtTable(8).left());
        EXPECT_EQ(w.Combo1(2).top(), w.TxtTable(12).top());
        EXPECT_FALSE(w.TxtTable(8).tabStop());
    });
    inWindow("TblOfficer", [&](core::FrmTables& w) {
        for (int i = 0; i < core::tables_layout::kRows; ++i)
            EXPECT_EQ(w.TxtTable(i).backColor() == controls::kYellow, i == 1 || i == 4) << i;
        EXPECT_EQ(w.Combo1(0).backColor(), controls::kYellow);
        EXPECT_EQ(w.Combo1(1).backColor(), controls::kWindowBackground);
        EXPECT_FALSE(w.Combo1(1).visible());
        EXPECT_EQ(program().screen().activeControl(), &w.Combo1(0));
        EXPECT_EQ(w.Combo1(0).listCount(), 2);
    });
    inWindow("TblSecurity", [&](core::FrmTables& w) {
        // The security table opens with its flag box focused and no "Add" button.
        EXPECT_EQ(program().screen().activeControl(), &w.TxtTable(1));
        EXPECT_FALSE(w.CmdRecordControls(kAddSave).visible());
    });
    inWindow("TblColors", [&](core::FrmTables& w) {
        EXPECT_TRUE(w.CmdRecordControls(kAddSave).visible());
        EXPECT_EQ(w.TxtRecCount.text(), "Total Records = 0");
        // On an empty table, typing before "&Add" shows this message and the key is dropped.
        host().expectMessage(kClickAddText, kClickAddTitle, controls::vbInformation);
        user.type("r");
        EXPECT_EQ(w.TxtTable(1).text(), "");
    });
}

} // namespace
} // namespace reftables::testing
