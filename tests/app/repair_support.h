// What the tests of repair on a generated unit's file share besides the rows of its tables
// (table_rows.h): a case added by a handler through the case form, as a person adds one, and the
// number it takes.
#pragma once

#include "core/frm_main.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/app/table_rows.h"
#include "tests/platform/dao/damaged_pages.h"
#include "tools/database_generator.h"

#include <sqlite3.h>
#include <string>
#include <utility>

namespace testsupport {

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
