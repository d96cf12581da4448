// What the tests of the narrative in the real window share: a fresh database file holding
// Baker, his canine Rex and the case "C-100" with its narrative; the case opened through the
// case picker as Baker does it; and the narrative stored for the case, read back from the file.
#pragma once

#include "tests/app/qt/real_window.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace realwindow {

struct NarrativeCase {
    std::filesystem::path folder;
    std::filesystem::path file;
    std::int32_t report = 0;
};

inline NarrativeCase addNarrativeCase(const std::string& tag, const std::string& narrative) {
    NarrativeCase c;
    c.folder = testsupport::newTempFolder(tag);
    c.file = c.folder / db::kDatabaseFileName;
    dao::createDatabase(c.file, db::trelmorSchema());
    const Handler handler = addBakerAndRex(c.file);
    const std::string no("0");
    c.report = addRow(c.file, "TblGeneralInfo",
                      {std::string("C-100"), std::string("01/15/2020"), std::string("0600"),
                       std::string("1100"), no, no, no, no, no, no, handler.canine});
    addRow(c.file, "tblNarrativeInfo", {c.report, narrative});
    return c;
}

// Baker logs on with Rex and opens "C-100" from the case picker.
inline void openNarrativeCase(qtview::View& view, core::FrmMain& main) {
    logOnBakerWithRex();
    view.user().chooseMenu(main.MnuUpdateCase);
    view.user().typeInto(main.Combo1(15), "C-100");
    view.user().click(main.Command2(0));
    settle();
}

inline std::string storedNarrative(const std::filesystem::path& file, std::int32_t report) {
    dao::Database db = dao::Workspace{}.openDatabase(file);
    dao::Recordset rs = db.openRecordset("tblNarrativeInfo", dao::dbOpenTable);
    std::string text = "(none)";
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.fields(1).value() == dao::Value{report})
            text = std::get<std::string>(rs.fields(2).value());
    rs.close();
    db.close();
    return text;
}

} // namespace realwindow
