// What the tests of the exit and of the maintenance commands on a damaged file share: a unit's
// file of 400 cases, written once per test program, and a row of TblGeneralInfo given a rowid
// out of order, damage that the start never reads.
#pragma once

#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/platform/dao/damaged_pages.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr long long kRowidOutOfOrder = 16000;

// A row of the middle leaf of TblGeneralInfo, whose rowids take two bytes, gets the rowid
// 16000: SQLite's checks report "Rowid 16000 out of order".
inline void putRowOutOfOrder(const std::filesystem::path& file) {
    const std::vector<Leaf> leaves = leavesOf(file, "TblGeneralInfo");
    ASSERT_GE(leaves.size(), 3u);
    ASSERT_GE(setFirstRowidOfLeaf(file, leaves[leaves.size() / 2].page, kRowidOutOfOrder), 128);
    ASSERT_NE(integrityOf(file), "ok");
}

// A unit's file of 400 cases, written once for every test of the program that asks for it; its
// folder goes when the program ends.
inline const std::filesystem::path& fileOfCases() {
    struct Written {
        std::filesystem::path folder = newTempFolder("damaged-file");
        std::filesystem::path file = folder / "cases.mdb";
        Written() {
            StartFixture unit;
            addCases(unit.databaseFile(), 1, 400);
            std::filesystem::copy_file(unit.databaseFile(), file);
        }
        ~Written() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    };
    static const Written written;
    return written.file;
}

// The one message shown on a damaged file: titled "DATABASE DAMAGED", critical, naming the
// database file and the kept copy left as it was, pointing to Repair, and holding each of
// `parts`.
inline void expectDamagedFileMessage(const std::vector<controls::ScriptedHost::Message>& shownAll,
                                     const std::filesystem::path& database,
                                     const std::filesystem::path& kept,
                                     const std::vector<std::string>& parts) {
    ASSERT_EQ(shownAll.size(), 1u);
    const controls::ScriptedHost::Message& shown = shownAll[0];
    EXPECT_EQ(shown.title, "DATABASE DAMAGED");
    EXPECT_EQ(shown.flags, controls::vbCritical);
    std::vector<std::string> all{"The database file " + database.string() + " is damaged: ",
                                 "the copy kept from before, " + kept.string() +
                                     ", was left as it was",
                                 "Utilities > Repair Database"};
    all.insert(all.end(), parts.begin(), parts.end());
    for (const std::string& part : all)
        EXPECT_NE(shown.text.find(part), std::string::npos) << part << "\n" << shown.text;
}

} // namespace testsupport
