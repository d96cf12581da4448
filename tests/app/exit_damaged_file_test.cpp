// The exit on a file that is damaged where the start does not read: a row out of order on a
// page of a case table, or a case table whose columns another program changed while the program
// ran. The exit neither compacts the file nor copies it over the copy kept from before; it says
// so once, naming the damage, and the kept copy stays byte for byte as it was. A page's damage is
// for Repair to mend; changed columns are not (the start refuses the file, and Repair keeps the
// tables as they are), so that message points to putting a kept copy in place instead. A sound
// file is compacted and kept as before.
#include "core/frm_main.h"
#include "tests/app/damaged_file_support.h"

using namespace testsupport;
using core::ProgramEnd;

namespace {

enum class Damage { None, RowidOutOfOrder, ColumnRenamedWhileRunning };

struct Case {
    const char* what;
    Damage damage;
    const char* sql = nullptr;      // run by another program while this one runs
    const char* expected = nullptr; // what the message says of the damage
};

} // namespace

TEST(ExitOnADamagedFile, LeavesTheFileAndTheKeptCopyAndSaysSoOnce) {
    const Case cases[] = {
        {"a sound file", Damage::None},
        {"a rowid out of order in a case table", Damage::RowidOutOfOrder, nullptr,
         "Rowid 16000 out of order"},
        {"a narrative column renamed while the program runs", Damage::ColumnRenamedWhileRunning,
         "ALTER TABLE tblNarrativeInfo RENAME COLUMN Narrative TO Story",
         "table tblNarrativeInfo has the column Story where Narrative belongs"},
        {"a vehicle column renamed while the program runs", Damage::ColumnRenamedWhileRunning,
         "ALTER TABLE TblVehicleInfo RENAME COLUMN VIN TO [Vehicle Number]",
         "table TblVehicleInfo has the column Vehicle Number where VIN belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f;
        fs::copy_file(fileOfCases(), f.databaseFile(), fs::copy_options::overwrite_existing);
        // The copy an earlier exit kept, of the file before the damage.
        fs::copy_file(f.databaseFile(), f.file("TRELTEMPBK.MDB"));
        const std::string keptBefore = bytesOf(f.file("TRELTEMPBK.MDB"));
        if (c.damage == Damage::RowidOutOfOrder)
            putRowOutOfOrder(f.databaseFile());
        f.host.answerUnscriptedMessages(controls::vbOK);

        core::FrmMain& main = f.start();
        ASSERT_TRUE(f.host.messages().empty()); // the start reads no page of the damage
        if (c.sql)
            runSql(f.databaseFile(), c.sql);
        const std::string fileBefore = bytesOf(f.databaseFile());
        EXPECT_THROW(f.user->closeWindow(main), ProgramEnd);

        if (c.damage == Damage::None) {
            EXPECT_TRUE(f.host.messages().empty());
            EXPECT_TRUE(samePages(f.file("TRELTEMPBK.MDB"), fileBefore));
            continue;
        }
        if (c.damage == Damage::RowidOutOfOrder) {
            expectDamagedFileMessage(f.host.messages(), f.databaseFile(), f.file("TRELTEMPBK.MDB"),
                                     {c.expected});
        } else {
            ASSERT_EQ(f.host.messages().size(), 1u);
            const std::string& text = f.host.messages()[0].text;
            EXPECT_EQ(f.host.messages()[0].title, "DATABASE DAMAGED");
            for (const std::string& part :
                 {std::string(c.expected), std::string("Repair Database cannot mend this"),
                  std::string("\"When the program will not start on the file\""),
                  f.file("TRELTEMPBK.MDB").string()})
                EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
            EXPECT_EQ(text.find("choose Utilities > Repair Database"), std::string::npos) << text;
        }
        EXPECT_TRUE(bytesOf(f.file("TRELTEMPBK.MDB")) == keptBefore);
        EXPECT_TRUE(bytesOf(f.databaseFile()) == fileBefore); // not compacted
        EXPECT_EQ(entriesOf(f.folder),
                  (std::set<std::string>{db::kDatabaseFileName, "TRELTEMPBK.MDB"}));
    }
}
