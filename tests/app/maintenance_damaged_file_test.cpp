// Back up and Compact, chosen from the menus by the administrator, on a file that is damaged
// where the start does not read (a row out of order on a page of the case headers): neither
// writes anything. The kept copy stays byte for byte as it was and so does the database file;
// one critical message names the damage, says that nothing was compacted or backed up and that
// the kept copy was left, and points to Repair; the database is open again afterwards and the
// program goes on.
#include "core/frm_main.h"
#include "tests/app/damaged_file_support.h"

using namespace testsupport;

namespace {

struct Command {
    const char* what;
    controls::Menu core::FrmMain::*menu;
    const char* keptFile;
    const char* notDone; // what the message says was not done
};

} // namespace

TEST(MaintenanceOnADamagedFile, WritesNothingAndSaysSoOnce) {
    const Command commands[] = {
        {"back up", &core::FrmMain::MnuBackup, "TRELBACKUP.MDB", "It was not backed up"},
        {"compact", &core::FrmMain::MnuCompact, "TRELTEMPBK.MDB", "It was not compacted"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        StartFixture f;
        fs::copy_file(fileOfCases(), f.databaseFile(), fs::copy_options::overwrite_existing);
        // The copy the last backup or compaction kept, of the file before the damage.
        fs::copy_file(f.databaseFile(), f.file(c.keptFile));
        const std::string keptBefore = bytesOf(f.file(c.keptFile));
        putRowOutOfOrder(f.databaseFile());
        const std::string fileBefore = bytesOf(f.databaseFile());
        f.host.answerUnscriptedMessages(controls::vbOK);

        core::FrmMain& main = f.start();
        ASSERT_TRUE(f.host.messages().empty()); // the start reads no page of the damage
        f.user->typeInto(main.TxtPassword, "plumbox");
        f.user->click(main.Command1);
        ASSERT_TRUE(f.program->session.Administrator);
        ASSERT_TRUE(f.host.messages().empty());

        f.user->chooseMenu(main.*c.menu); // the program goes on: no end is thrown

        expectDamagedFileMessage(f.host.messages(), f.databaseFile(), f.file(c.keptFile),
                                 {"Rowid 16000 out of order", c.notDone});
        ASSERT_EQ(f.host.messages().size(), 1u);
        EXPECT_EQ(f.host.messages()[0].text.find("successfully"), std::string::npos)
            << f.host.messages()[0].text;

        EXPECT_TRUE(bytesOf(f.file(c.keptFile)) == keptBefore);
        EXPECT_TRUE(bytesOf(f.databaseFile()) == fileBefore);
        EXPECT_EQ(entriesOf(f.folder), (std::set<std::string>{db::kDatabaseFileName, c.keptFile}));
        // Reopened as after the command's normal end.
        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        EXPECT_EQ(f.program->startUp.Db.openRecordset("TblGeneralInfo").recordCount(), 400);
        f.program->startUp.Db.close();
    }
}
