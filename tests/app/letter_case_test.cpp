// Files in the program folder whose names differ only in letter case (an old copy under
// another spelling beside the database file or a kept file): the file under the program's own
// spelling is the one it opens, saves into and keeps copies in, whatever the folder's order, and
// the other spelling is left as it is; a single other spelling alone is taken as the program's
// file; several other spellings and not the program's own are refused with the critical message
// that names them, nothing changed.
#include "app/maintenance.h"
#include "tests/app/database_files_support.h"

#include <cctype>

using namespace testsupport;
using core::ProgramEnd;

namespace {

// `name` with the letters that the bits of `mask` pick turned to the other case.
std::string respelled(const std::string& name, unsigned mask) {
    std::string out = name;
    unsigned bit = 0;
    for (char& c : out)
        if (std::isalpha(static_cast<unsigned char>(c)) && (mask >> bit++ & 1u))
            c = static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                      ? std::tolower(static_cast<unsigned char>(c))
                                      : std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Makes, with `make`, a file under another spelling of `name` that the folder lists before the
// file under `name` itself: a program that took the first spelling it met would take it.
std::string otherSpellingListedFirst(const fs::path& folder, const std::string& name,
                                     const std::function<void(const fs::path&)>& make) {
    for (unsigned mask = 1; mask < 200; ++mask) {
        const std::string other = respelled(name, mask);
        make(folder / other);
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string listed = e.path().filename().string();
            if (listed == other)
                return other;
            if (listed == name)
                break;
        }
        fs::remove(folder / other);
    }
    ADD_FAILURE() << "no other spelling of " << name << " is listed before it";
    return {};
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

} // namespace

TEST(LetterCase, TheDatabaseFileUnderItsOwnSpellingIsTheOneOpenedAndCompacted) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 3);
    const std::string old =
        otherSpellingListedFirst(f.folder, db::kDatabaseFileName, [](const fs::path& p) {
            dao::createDatabase(p, db::trelmorSchema());
            addCases(p, 50, 2);
        });
    const std::string oldBytes = bytesOf(f.file(old));
    f.open();
    ASSERT_TRUE(f.program->startUp.Db.isOpen());
    EXPECT_EQ(f.program->startUp.Db.name(), f.databaseFile());
    EXPECT_EQ(f.program->startUp.Db.openRecordset("TblGeneralInfo").recordCount(), 3);
    EXPECT_THROW(app::MnuExit_Click(*f.program), ProgramEnd);
    EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
    EXPECT_EQ(contentsOf(f.file(db::kTempFileName)), casesNumbered(1, 3));
    EXPECT_TRUE(bytesOf(f.file(old)) == oldBytes) << "the other spelling is left as it was";
    EXPECT_TRUE(f.host.messages().empty());
}

TEST(LetterCase, OneOtherSpellingIsTheDatabaseFileAndSeveralAreRefused) {
    for (const int others : {1, 2}) {
        SCOPED_TRACE(others);
        DatabaseFolder f(false);
        const std::vector<std::string> names{"DAZEDOREZURU.mdb", "dazedorezuru.MDB"};
        for (int i = 0; i < others; ++i) {
            dao::createDatabase(f.file(names[i]), db::trelmorSchema());
            addCases(f.file(names[i]), 10 * i, 2);
        }
        const std::set<std::string> entries = entriesOf(f.folder);
        f.host.answerUnscriptedMessages(controls::vbOK);
        if (others == 1) {
            f.open();
            EXPECT_EQ(f.program->startUp.Db.name(), f.file(names[0]));
            EXPECT_TRUE(f.host.messages().empty());
            f.program->startUp.Db.close();
            continue;
        }
        EXPECT_THROW(f.open(), ProgramEnd);
        ASSERT_EQ(f.host.messages().size(), 1u);
        const std::string& said = f.host.messages()[0].text;
        EXPECT_EQ(f.host.messages()[0].title, core::kCriticalTitle);
        for (const std::string& name : names)
            EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_NE(said.find("Routine - Module1-DbInit"), std::string::npos) << said;
        EXPECT_EQ(entriesOf(f.folder), entries);
    }
}

TEST(LetterCase, AKeptFileIsWrittenUnderItsOwnSpellingAndSeveralOthersAreRefused) {
    // The program's own spelling beside an older one: the backup goes into its own.
    {
        DatabaseFolder f;
        addCases(f.databaseFile(), 1, 3);
        writeText(f.file(db::kBackupFileName), "last week's backup");
        const std::string old =
            otherSpellingListedFirst(f.folder, db::kBackupFileName,
                                     [](const fs::path& p) { writeText(p, "last year's backup"); });
        const std::string before = bytesOf(f.databaseFile());
        f.open();
        f.host.expectMessage("Database was successfully compacted and backed up.",
                             "COMPACT & BACK UP SUCCESSFUL", controls::vbInformation);
        app::MnuBackup_Click(*f.program);
        f.program->startUp.Db.close();
        EXPECT_TRUE(samePages(f.file(db::kBackupFileName), before));
        EXPECT_EQ(bytesOf(f.file(old)), "last year's backup");
        EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
        f.host.verify();
    }
    // Two other spellings and not its own: neither is taken, nothing is written.
    {
        DatabaseFolder f;
        addCases(f.databaseFile(), 1, 3);
        writeText(f.file("TRELBACKUP.mdb"), "one backup");
        writeText(f.file("trelbackup.mdb"), "another backup");
        const std::set<std::string> entries = entriesOf(f.folder);
        const std::string before = bytesOf(f.databaseFile());
        f.open();
        f.host.answerUnscriptedMessages(controls::vbOK);
        EXPECT_THROW(app::MnuBackup_Click(*f.program), ProgramEnd);
        ASSERT_FALSE(f.host.messages().empty());
        const std::string& said = f.host.messages()[0].text;
        EXPECT_EQ(f.host.messages()[0].title, core::kCriticalTitle);
        EXPECT_NE(said.find("TRELBACKUP.mdb"), std::string::npos) << said;
        EXPECT_NE(said.find("trelbackup.mdb"), std::string::npos) << said;
        EXPECT_NE(said.find("Routine - MnuBackup"), std::string::npos) << said;
        EXPECT_EQ(entriesOf(f.folder), entries);
        EXPECT_EQ(bytesOf(f.file("TRELBACKUP.mdb")), "one backup");
        EXPECT_EQ(bytesOf(f.file("trelbackup.mdb")), "another backup");
        EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
    }
}
