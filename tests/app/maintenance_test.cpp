// Backup, compaction and repair: the files each leaves behind, the messages, the database
// reopened only after OK; a repair that fails, or whose result is not sound, ends the program
// with the file as it was; no file, or a folder under its name, and nothing happens.
#include "app/exit_sequence.h"
#include "app/maintenance.h"
#include "platform/dao/errors.h"
#include "platform/dao/live_database.h"
#include "platform/dao/maintenance.h"
#include "tests/app/database_files_support.h"

#include <chrono>
#include <thread>

using namespace testsupport;
using app::DatabaseFileSteps;
using core::ProgramEnd;

namespace {

constexpr const char* kBackupDone = "Database was successfully compacted and backed up.";
constexpr const char* kCompactDone = "Database was successfully compacted.";
constexpr const char* kRepairDone = "Database was successfully REPAIRED.";

// Cases with long narratives, most of which are then deleted: the file has room to compact.
void fillWithSlack(const fs::path& file) {
    addCases(file, 1, 6);
    addCases(file, 100, 60, 4000);
    dao::Database db = dao::Workspace{}.openDatabase(file);
    db.execute("DELETE * FROM tblNarrativeInfo WHERE [Report ID] > 6");
    db.close();
}

} // namespace

TEST(Maintenance, BackupKeepsTheFormerFileAndCompactsTheDatabase) {
    DatabaseFolder f;
    fillWithSlack(f.databaseFile());
    std::ofstream(f.file("TRELBACKUP.mdb")) << "an older backup";
    const std::string before = bytesOf(f.databaseFile());
    const Contents contents = contentsOf(f.databaseFile());
    f.open();

    f.host.expectMessage(kBackupDone, "COMPACT & BACK UP SUCCESSFUL", controls::vbInformation);
    app::MnuBackup_Click(*f.program);

    EXPECT_EQ(f.host.dbOpenAtMessage, std::vector<bool>{false});
    ASSERT_TRUE(f.program->startUp.Db.isOpen());
    EXPECT_EQ(f.program->startUp.Db.openRecordset("TblGeneralInfo").recordCount(), 66);
    EXPECT_EQ(entriesOf(f.folder),
              (std::set<std::string>{db::kDatabaseFileName, "TRELBACKUP.MDB"}));
    EXPECT_TRUE(samePages(f.file("TRELBACKUP.MDB"), before));
    EXPECT_LT(fs::file_size(f.databaseFile()), before.size());
    f.program->startUp.Db.close();
    EXPECT_EQ(contentsOf(f.databaseFile()), contents);
    f.host.verify();
}

TEST(Maintenance, TwoCompactionsInARowEachKeepTheFileAsItWasBefore) {
    DatabaseFolder f;
    fillWithSlack(f.databaseFile());
    f.open();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        addCases(f.databaseFile(), 1000 + round, 1);
        const std::string before = bytesOf(f.databaseFile());
        const Contents contents = contentsOf(f.databaseFile());
        f.host.expectMessage(kCompactDone, "COMPACT SUCCESSFUL", controls::vbInformation);
        app::MnuCompact_Click(*f.program);
        EXPECT_TRUE(f.program->startUp.Db.isOpen());
        EXPECT_TRUE(samePages(f.file("TRELTEMPBK.MDB"), before));
        EXPECT_EQ(entriesOf(f.folder),
                  (std::set<std::string>{db::kDatabaseFileName, "TRELTEMPBK.MDB"}));
        EXPECT_EQ(contentsOf(f.databaseFile()), contents);
    }
    EXPECT_EQ(f.host.dbOpenAtMessage, (std::vector<bool>{false, false}));
    f.host.verify();
}

// Another program reading the file for three seconds (a report, say) is waited for as a save
// waits for a lock: the backup and the compaction then do their work and say so. The exit waits
// only briefly: it ends without a word and leaves the file and the folder as they were.
TEST(Maintenance, BackupAndCompactionWaitForAnotherProgramAsASaveDoes) {
    enum class Command { Backup, Compact, Exit };
    for (Command command : {Command::Backup, Command::Compact, Command::Exit}) {
        SCOPED_TRACE(static_cast<int>(command));
        DatabaseFolder f;
        fillWithSlack(f.databaseFile());
        const std::string before = bytesOf(f.databaseFile());
        const Contents contents = contentsOf(f.databaseFile());
        f.open();
        DatabaseHolder holder(f.databaseFile(), Hold::Reading, "");
        ASSERT_TRUE(holder.holding());
        std::thread release([&holder] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            holder.letGo();
        });
        bool ended = false;
        try {
            if (command == Command::Backup) {
                f.host.expectMessage(kBackupDone, "COMPACT & BACK UP SUCCESSFUL",
                                     controls::vbInformation);
                app::MnuBackup_Click(*f.program);
            } else if (command == Command::Compact) {
                f.host.expectMessage(kCompactDone, "COMPACT SUCCESSFUL", controls::vbInformation);
                app::MnuCompact_Click(*f.program);
            } else {
                app::MnuExit_Click(*f.program);
            }
        } catch (const ProgramEnd&) {
            ended = true;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what(); // an unexpected message, say
        }
        release.join();
        f.host.verify();
        EXPECT_EQ(ended, command == Command::Exit);
        if (command == Command::Exit) {
            EXPECT_TRUE(bytesOf(f.databaseFile()) == before);
            EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
        } else {
            const char* kept = command == Command::Backup ? "TRELBACKUP.MDB" : "TRELTEMPBK.MDB";
            EXPECT_TRUE(samePages(f.file(kept), before));
            EXPECT_LT(fs::file_size(f.databaseFile()), before.size());
            f.program->startUp.Db.close();
        }
        EXPECT_EQ(contentsOf(f.databaseFile()), contents);
    }
}

TEST(Maintenance, RepairOfASoundFileKeepsEveryRow) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 4);
    f.open();
    f.host.expectMessage(kRepairDone, "REPAIR SUCCESSFUL", controls::vbInformation);
    app::MnuRepair_Click(*f.program);
    EXPECT_EQ(f.host.dbOpenAtMessage, std::vector<bool>{false});
    EXPECT_TRUE(f.program->startUp.Db.isOpen());
    EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
    f.program->startUp.Db.close();
    EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 4));
    f.host.verify();
}

// No database file, or a folder under its name (which is no file): compaction and repair do
// nothing and say nothing, and the exit skips its file steps.
TEST(Maintenance, CompactAndRepairWithoutADatabaseFileDoNothing) {
    for (bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace);
        DatabaseFolder f(false);
        if (folderInItsPlace) {
            fs::create_directory(f.databaseFile());
            std::ofstream(f.databaseFile() / "inside.txt") << "someone's";
        }
        const std::set<std::string> entries = entriesOf(f.folder);
        app::MnuCompact_Click(*f.program);
        app::MnuRepair_Click(*f.program);
        EXPECT_TRUE(f.host.messages().empty());
        EXPECT_EQ(entriesOf(f.folder), entries);
        if (folderInItsPlace) {
            EXPECT_EQ(bytesOf(f.databaseFile() / "inside.txt"), "someone's");
        }
        f.host.verify();
    }
}

// The database file is replaced by a folder while the program runs: the exit closes the
// database, finds no file to compact and ends without a word.
TEST(Maintenance, TheExitSkipsAFolderUnderTheDatabaseFilesName) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 2);
    f.open();
    const fs::path moved = f.folder.parent_path() / (f.folder.filename().string() + "-moved.mdb");
    fs::rename(f.databaseFile(), moved);
    fs::create_directory(f.databaseFile());
    EXPECT_THROW(app::MnuExit_Click(*f.program), ProgramEnd);
    EXPECT_TRUE(f.host.messages().empty());
    EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
    EXPECT_TRUE(fs::is_empty(f.databaseFile()));
    EXPECT_EQ(contentsOf(moved), casesNumbered(1, 2));
    fs::remove(moved);
    f.host.verify();
}

// A repair that fails, or whose result is not a sound file of the program, is not reported as
// a success and leaves the file as it was.
TEST(Maintenance, RepairIsReportedOnlyWhenTheFileChecksSound) {
    enum Damage { NotADatabase, RepairFails, RepairLosesATable };
    for (Damage damage : {NotADatabase, RepairFails, RepairLosesATable}) {
        SCOPED_TRACE(damage);
        DatabaseFolder f;
        addCases(f.databaseFile(), 1, 3);
        f.open();
        DatabaseFileSteps steps;
        std::string description;
        int number = 0;
        if (damage == NotADatabase) {
            f.program->startUp.Db.close();
            std::ofstream(f.databaseFile(), std::ios::trunc) << "not a database at all";
            // What the engine says of the file, named as the user knows it.
            const Failure failure = failureOf([&] { dao::LiveDatabase{f.databaseFile()}; });
            number = failure.number;
            description = failure.description;
            ASSERT_EQ(number, dao::kNotADatabase);
            ASSERT_NE(description.find(f.databaseFile().string()), std::string::npos);
        } else if (damage == RepairFails) {
            number = dao::kDamagedFile;
            description = "Damaged beyond repair";
            steps.repair = [&](const fs::path&, const fs::path&,
                               const std::vector<fs::path>&) -> dao::RepairReport {
                throw runtime::Error(number, description);
            };
        } else {
            // The "repaired" copy comes back without the security table.
            steps.repair = [](const fs::path&, const fs::path& repaired,
                              const std::vector<fs::path>&) {
                dao::SchemaDef schema = db::trelmorSchema();
                schema.pop_back();
                dao::createDatabase(repaired, schema);
                return dao::RepairReport{true, {}};
            };
            number = dao::kNoSuchTable;
            description = "There is no table named " + db::trelmorSchema().back().name + ".";
        }
        const std::string before = bytesOf(f.databaseFile());
        expectCritical(f.host, number, description, "MnuRepair");
        EXPECT_THROW(app::MnuRepair_Click(*f.program, steps), ProgramEnd);
        EXPECT_EQ(bytesOf(f.databaseFile()), before);
        EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
        f.host.verify();
    }
}
