// What the tests of repair on a generated unit's file share: the last cases deleted with their
// rows of every section, as the program deletes them, and a case added by a handler through the
// case form, as a person adds one, and the number it takes.
#pragma once

#include "core/frm_main.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/platform/dao/damaged_pages.h"
#include "tools/database_generator.h"

#include <sqlite3.h>
#include <string>
#include <utility>

namespace testsupport {

// Deletes the cases numbered above `last` with their rows of every section, through a
// connection of the test's own.
inline void deleteCasesAbove(const fs::path& file, int last) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string sql =
        "BEGIN; DELETE FROM tblGeneralInfo WHERE [Record ID] > " + std::to_string(last) + ";";
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c WHERE "
                       "m.type = 'table' AND c.name = 'Report ID'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        sql += "DELETE FROM \"" +
               std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) +
               "\" WHERE [Report ID] > " + std::to_string(last) + ";";
    sqlite3_finalize(s);
    EXPECT_EQ(sqlite3_exec(db, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The first canine's handler logs on and adds a case with the least the main tab needs.
inline void addCaseAsHandler(StartFixture& f, core::FrmMain& main, const std::string& cad) {
    f.user->pick(main.Combo2, tools::handlerName(1));
    f.user->pick(main.Combo1(0), tools::canineName(1));
    f.user->typeInto(main.TxtPassword, tools::handlerPassword(1));
    f.user->click(main.Command1);
    f.user->clickTab(main.SSTab1, 0);
    if (main.CmdRecords(0).caption() == "&Add")
        f.user->click(main.CmdRecords(0));
    main.Text1(0).setText(cad);
    for (const auto& [box, text] : {std::pair{1, "02/03/2021"},
                                    {2, "0800"},
                                    {3, "0930"},
                                    {4, "Mall"},
                                    {5, "1 Main St"},
                                    {8, "Dayton"},
                                    {9, "2"},
                                    {10, "45402"}})
        main.Text1(box).setText(text);
    main.Check1(0).setValue(1);
    main.List1(1).setSelected(0, true);
    main.List1(0).setSelected(1, true);
    f.user->click(main.CmdRecords(0));
}

// The first canine's handler adds a case, which takes the number `number`.
inline void expectNextCaseNumbered(StartFixture& f, core::FrmMain& main, int number) {
    addCaseAsHandler(f, main, "NEXT-1");
    f.host.verify();
    EXPECT_EQ(firstNumber(f.databaseFile(),
                          "SELECT [Record ID] FROM tblGeneralInfo WHERE [CAD Number] = ?1",
                          "NEXT-1"),
              number);
}

} // namespace testsupport
