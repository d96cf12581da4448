// Command1_Click: see log_on.h. Each test of the log-on reads its rows into one verdict whose
// fallback is a refusal, so a failure that the convention rides over ("no current record" of an
// empty table or a seek that found nothing) refuses instead of passing into the accepted branch.
// The officer and canine are sought by the item data of their entries, and the typed password
// is only ever compared as text: nothing typed on the frame reaches SQL.
#include "logon/log_on.h"

#include "caseform/case_form_state.h"
#include "caseform/command_bar.h"
#include "caseform/tab_order.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "logon/user_modes.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace logon {

namespace {

// Positions of the columns read (TblSecurity, TblCanine).
constexpr int kSecurityOn = 1;
constexpr int kViewerPassword = 2;
constexpr int kPrimaryHandler = 8;
constexpr int kAssistant = 9;

// A stored password as text; none for an empty (Null) value, which matches no typed text.
std::optional<std::string> storedText(const dao::Value& v) {
    if (dao::isNull(v) || std::holds_alternative<bool>(v))
        return std::nullopt;
    return dao::valueText(v);
}

bool passwordMatches(const dao::Value& stored, const std::string& typed) {
    const std::optional<std::string> text = storedText(stored);
    return text && runtime::ucase(*text) == runtime::ucase(typed);
}

bool sameId(const dao::Value& v, std::int32_t id) {
    if (const auto* n = std::get_if<std::int32_t>(&v))
        return *n == id;
    if (const auto* d = std::get_if<double>(&v))
        return *d == id;
    return false;
}

// The item data of a combo's selected entry; none when nothing is selected.
std::optional<std::int32_t> chosenId(const controls::ComboBox& combo) {
    if (combo.listIndex() < 0)
        return std::nullopt;
    return combo.itemData(combo.listIndex());
}

// Opens a reference table whole into the scratch record set, its last and first rows visited so
// that its rows are counted (an empty table fails there, which the convention rides over).
void openWhole(core::Procedure& p, core::Program& program, const char* table) {
    dao::Recordset& rs = program.startUp.LookupRs;
    p.step([&] { rs = program.startUp.Db.openRecordset(table, dao::dbOpenTable); });
    p.step([&] { rs.moveLast(); });
    p.step([&] { rs.moveFirst(); });
}

// Finds the row of `id` in the table open in the scratch record set.
void seekRow(core::Procedure& p, core::Program& program, std::optional<std::int32_t> id) {
    dao::Recordset& rs = program.startUp.LookupRs;
    p.step([&] { rs.setIndex("PrimaryKey"); });
    if (id)
        p.step([&] { rs.seek("=", *id); });
}

bool hasCurrentRow(const dao::Recordset& rs) {
    return rs.isOpen() && !rs.eof() && !rs.bof();
}

void refusePassword(core::Procedure& p, core::FrmMain& main, const char* text) {
    p.step([&] { main.screen().msgBox(text, controls::vbCritical, kIncorrectPasswordTitle); });
    p.step([&] { main.TxtPassword.setText(""); });
    p.step([&] { main.TxtPassword.setFocus(); });
}

void logOnAdministrator(core::Procedure& p, core::FrmMain& main) {
    core::SessionState& s = main.program().session;
    applyMenus(p, main, Mode::Administrator);
    p.step([&] { s.Administrator = true; });
    p.step([&] { main.TxtPassword.setText(""); });
    p.step([&] { main.Frame1.setVisible(false); });
    p.step([&] { main.SSTab1.setVisible(false); });
}

// A canine without an officer: the viewer password is asked when security is on. A missing
// security row counts as security on with no password that matches.
void logOnViewer(core::Procedure& p, core::FrmMain& main, const std::string& typed) {
    core::Program& program = main.program();
    core::SessionState& s = program.session;
    dao::Recordset& rs = program.startUp.LookupRs;
    openWhole(p, program, "TblSecurity");
    const bool accepted = p.value(
        [&] {
            if (!hasCurrentRow(rs))
                return false;
            if (rs.fields(kSecurityOn).value() != dao::Value(true))
                return true;
            return passwordMatches(rs.fields(kViewerPassword).value(), typed);
        },
        false);
    if (p.left())
        return;
    if (!accepted) {
        refusePassword(p, main, kViewerPasswordText);
        return;
    }
    p.step([&] { s.OfficerLoggedOn = false; });
    p.step([&] { s.Administrator = false; });
    p.step([&] { main.Frame1.setVisible(false); });
    p.step([&] { main.SSTab1.setVisible(true); });
    applyMenus(p, main, Mode::Viewer);
    p.step([&] { caseform::Initalize_Command_Buttoms(main, rs, caseform::kRefresh); });
    p.step([&] { main.TxtPassword.setText(""); });
}

// An officer and a canine: the officer must be the canine's primary handler or assistant and
// type his own password.
void logOnHandler(core::Procedure& p, core::FrmMain& main, const std::string& typed) {
    core::Program& program = main.program();
    core::SessionState& s = program.session;
    dao::Recordset& rs = program.startUp.LookupRs;
    const std::optional<std::int32_t> officer = chosenId(main.Combo2);

    openWhole(p, program, "TblCanine");
    seekRow(p, program, chosenId(main.Combo1(core::kCanineList)));
    const bool handler = p.value(
        [&] {
            if (!officer || !chosenId(main.Combo1(core::kCanineList)) || rs.noMatch())
                return false;
            return sameId(rs.fields(kPrimaryHandler).value(), *officer) ||
                   sameId(rs.fields(kAssistant).value(), *officer);
        },
        false);
    if (p.left())
        return;
    if (!handler) {
        p.step([&] {
            main.screen().msgBox(kNotHandlerText, controls::vbInformation, kNotHandlerTitle);
        });
        p.step([&] { main.TxtPassword.setText(""); });
        return;
    }

    p.step([&] { rs.close(); });
    openWhole(p, program, "TblOfficer");
    seekRow(p, program, officer);
    const bool ownPassword = p.value(
        [&] {
            return !rs.noMatch() &&
                   passwordMatches(rs.fields(db::kOfficerPasswordColumn).value(), typed);
        },
        false);
    if (p.left())
        return;
    if (!ownPassword) {
        refusePassword(p, main, kHandlerPasswordText);
        return;
    }

    p.step([&] { main.Frame1.setVisible(false); });
    p.step([&] { main.Text2.setVisible(true); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setVisible(true); });
    p.step([&] { main.CmdRecords(core::kSearchListButton).setVisible(true); });
    p.step([&] { main.SSTab1.setVisible(true); });
    applyMenus(p, main, Mode::Handler);
    p.step([&] { main.MnuUpdateCase.setCaption(caseform::kUpdateCaseCaption); });
    p.step([&] { s.OfficerLoggedOn = true; });
    p.step([&] { s.Administrator = false; });
    p.step([&] { s.LoggedOnOfficerID = *officer; });
    for (int i = core::kAddSaveButton; i <= core::kLastButton; ++i) {
        p.step([&] { main.CmdRecords(i).setVisible(true); });
        p.step([&] { main.CmdRecords(i).zOrder(0); });
    }
    // The bar of the main tab without a case, so that nothing of an earlier session's case
    // stays enabled.
    p.step([&] { caseform::Initalize_Command_Buttoms(main, rs, caseform::kRefresh); });
    p.step([&] { rs.close(); });
    p.step([&] { main.TxtPassword.setText(""); });
    p.step([&] { caseform::Set_Tab_Order(main); });
    p.step([&] { main.Text1(0).setFocus(); });
}

} // namespace

void Command1_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "Command1_Click", core::Tail::RequiredField);
    p.step([&] { caseform::state(program).SearchEntryMode = false; });
    p.step([&] { caseform::state(program).SearchPending = false; });
    // The officer's own row in the reference tables is known again only by a handler's log-on.
    p.step([&] { program.session.LoggedOnOfficerID = 0; });
    const std::string typed = p.value([&] { return main.TxtPassword.text(); }, std::string());

    if (p.value([&] { return runtime::ucase(typed) == kAccessWord; }, false)) {
        logOnAdministrator(p, main);
        return;
    }
    p.step([&] { main.MnuUtilities.setEnabled(false); });

    controls::ComboBox& canine = main.Combo1(core::kCanineList);
    const bool noCanine = p.value(
        [&] {
            return (canine.text().empty() && main.Combo2.text().empty() && !typed.empty()) ||
                   canine.listIndex() == -1;
        },
        true);
    if (p.left())
        return;
    if (noCanine) {
        p.step([&] { main.screen().msgBox(kNoCanineText, controls::vbCritical, kNoCanineTitle); });
        p.step([&] { canine.setFocus(); });
        p.step([&] { main.TxtPassword.setText(""); });
        return;
    }

    if (p.value([&] { return !canine.text().empty() && main.Combo2.text().empty(); }, false))
        logOnViewer(p, main, typed);
    else
        logOnHandler(p, main, typed);
}

} // namespace logon
