// Log-off, MnuChooseCanine_Click ("&Choose Canine"): ends whatever mode is active and puts the
// main window back into the log-on state: the log-on frame empty and showing, the case form,
// the record command bar and the search list hidden, the case form blanked, every menu a log-on
// switches on switched off again, and any search entry ended, so that nothing of this session
// reaches the next person's.
#pragma once

namespace core {
class FrmMain;
}

namespace logon {

void MnuChooseCanine_Click(core::FrmMain& main);

} // namespace logon
