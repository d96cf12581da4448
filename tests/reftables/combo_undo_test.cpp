// Ctrl+Z and Ctrl+Y in the table window's agency name combo: typing with the entry it completed
// to, a cut and a paste are taken back and done again, and the agency left after the undos is
// the one stored with the new officer.
#include "core/frm_main.h"
#include "reftables/record_commands.h"
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace reftables::testing {
namespace {

TEST_F(TablesTest, TheAgencyNameComboTakesBackTypingCutsAndPastes) {
    startAsAdministrator();
    inWindow("TblOfficer", [&](core::FrmTables& w) {
        click(w, kAddSave);
        controls::ComboBox& agencyName = w.Combo1(0);
        ASSERT_EQ(program().screen().activeControl(), &agencyName);
        auto undo = [&] { user.press(controls::vbKeyZ, controls::kCtrlMask); };
        auto redo = [&] { user.press(controls::vbKeyY, controls::kCtrlMask); };
        user.type("co");
        EXPECT_EQ(agencyName.text(), "County Patrol");
        undo();
        EXPECT_EQ(agencyName.text(), "") << "the completion goes with the typing";
        redo();
        EXPECT_EQ(agencyName.text(), "County Patrol");
        EXPECT_EQ(w.TxtTable(1).text(), std::to_string(agency));

        user.press(controls::vbKeyA, controls::kCtrlMask);
        user.cut();
        EXPECT_EQ(agencyName.text(), "");
        undo();
        EXPECT_EQ(agencyName.text(), "County Patrol");

        user.press(controls::vbKeyA, controls::kCtrlMask);
        user.paste("n");
        EXPECT_EQ(agencyName.text(), "N / A");
        undo();
        EXPECT_EQ(agencyName.text(), "County Patrol");
        redo();
        EXPECT_EQ(agencyName.text(), "N / A");
        undo();

        user.pressTab();
        user.typeInto(w.TxtTable(4), "Nash");
        user.typeInto(w.TxtTable(5), "n");
        click(w, kAddSave, {kRecordAdded});
    });
    EXPECT_EQ(query("SELECT \"Agency Name\" FROM TblOfficer WHERE \"Officer Name\" = 'Nash'"),
              (std::vector<Texts>{{std::to_string(agency)}}));
}

} // namespace
} // namespace reftables::testing
