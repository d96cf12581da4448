// Opening a found case from the search list: a double-click on an entry, or Enter while the list
// has the focus, hands the selected CAD number to the case loader, ends search entry, makes
// every tab available again and hides the list (its button then reads "S&how Search List", and
// the list can be shown again to open another case). "01  Print This Report" is enabled only
// when a case was actually loaded.
#pragma once

namespace core {
class FrmMain;
}

namespace search {

void List3_DblClick(core::FrmMain& main);
// Acts on Enter (13) only; the key goes on to the list unchanged.
void List3_KeyPress(core::FrmMain& main, int KeyAscii);

} // namespace search
