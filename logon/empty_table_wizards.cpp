// Combo2_GotFocus: see empty_table_wizards.h. The three wizards are one table of what differs
// (table, least row count, prompt) read by one loop. The administrator's rights a wizard takes
// last only while its table's window is open.
#include "logon/empty_table_wizards.h"

#include "core/frm_main.h"
#include "core/program.h"
#include "logon/log_off.h"
#include "logon/log_on.h"
#include "logon/log_on_state.h"

#include <array>
#include <string_view>

namespace logon {

namespace {

struct Wizard {
    std::string_view table;
    long fewest; // the rows the table must hold
    const char* text;
    const char* title;
};

constexpr auto kWizards = std::to_array<Wizard>({
    {"TblAgency", 2, kAgencyWizardText, kAgencyWizardTitle},
    {"TblOfficer", 2, kOfficerWizardText, kOfficerWizardTitle},
    {"TblCanine", 1, kCanineWizardText, kCanineWizardTitle},
});

long rowsOf(core::Program& program, std::string_view table) {
    core::StartUpState& s = program.startUp;
    s.Rs = s.Db.openRecordset(table, dao::dbOpenTable);
    return s.Rs.recordCount();
}

} // namespace

void Combo2_GotFocus(core::FrmMain& main) {
    core::Program& program = main.program();
    core::StartUpState& s = program.startUp;
    core::SessionState& session = program.session;
    int answer = 0;
    for (const Wizard& wizard : kWizards) {
        while (rowsOf(program, wizard.table) < wizard.fewest) {
            answer = main.screen().msgBox(wizard.text, controls::vbOKCancel, wizard.title);
            if (answer == controls::vbCancel)
                program.closeMainWindowAndEnd();
            main.TxtPassword.setText(kAccessWord);
            Command1_Click(main);
            if (const auto& open = state(program).OpenReferenceTable)
                open(program, wizard.table);
            session.Administrator = false;
        }
        s.Rs.close();
    }
    if (answer == controls::vbOK)
        MnuChooseCanine_Click(main);
}

} // namespace logon
