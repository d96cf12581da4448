// The maintenance commands reached the way a person reaches them: through the main window's
// menus, once the administrator's log-on has enabled them.
#include "core/frm_main.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"

using namespace testsupport;

namespace {

// One maintenance command per case: the FrmMain menu it is chosen from, the information message
// text and title it must show, and the file it keeps.
struct MenuCase {
    const char* name;
    controls::Menu core::FrmMain::*menu;
    const char* text;
    const char* title;
    // Repair has nullptr here, so the check for a kept file is skipped for it.
    const char* keptFile; // the file that holds the database as it was, or nullptr
};

} // namespace

// Each command, run on a file of five cases, must show its success message once, leave the
// database open with the same five rows and leave the file's contents unchanged.
TEST(MaintenanceMenus, EachCommandRebuildsTheFileAndReopensTheDatabase) {
    const MenuCase cases[] = {
        {"backup", &core::FrmMain::MnuBackup, "Database was successfully compacted and backed up.",
         "COMPACT & BACK UP SUCCESSFUL", "TRELBACKUP.MDB"},
        {"compact", &core::FrmMain::MnuCompact, "Database was successfully compacted.",
         "COMPACT SUCCESSFUL", "TRELTEMPBK.MDB"},
        {"repair", &core::FrmMain::MnuRepair, "Database was successfully REPAIRED.",
         "REPAIR SUCCESSFUL", nullptr},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartFixture f;
        addCases(f.databaseFile(), 1, 5);
        const Contents contents = contentsOf(f.databaseFile());
        core::FrmMain& main = f.start();
        // What the administrator's log-on does.
        main.MnuBackup.setEnabled(true);
        main.MnuUtilities.setEnabled(true);

        // Scripted before the menu is chosen, so that verify() fails if this message was not
        // shown.
        f.host.expectMessage(c.text, c.title, controls::vbInformation);
        f.user->chooseMenu(main.*c.menu);

        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        EXPECT_EQ(f.program->startUp.Db.openRecordset("TblGeneralInfo").recordCount(), 5);
        if (c.keptFile != nullptr) {
            EXPECT_TRUE(fs::exists(f.folder / c.keptFile));
        }
        f.program->startUp.Db.close();
        EXPECT_EQ(contentsOf(f.databaseFile()), contents);
        f.host.verify();
    }
}

// Without the log-on, choosing either menu must do nothing: no message is shown and neither kept
// file appears.
TEST(MaintenanceMenus, DisabledUntilTheAdministratorLogsOn) {
    StartFixture f;
    core::FrmMain& main = f.start();
    f.user->chooseMenu(main.MnuBackup);
    f.user->chooseMenu(main.MnuCompact);
    EXPECT_TRUE(f.host.messages().empty());
    EXPECT_FALSE(fs::exists(f.folder / "TRELBACKUP.MDB"));
    EXPECT_FALSE(fs::exists(f.folder / "TRELTEMPBK.MDB"));
    f.host.verify();
}
