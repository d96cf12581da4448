// Search entry: "&Clear All Search Fields" turns the case form into the search form. The form
// is blanked, the search lists emptied, the free-text boxes locked, the record bar reduced to
// Cancel and the menus that would leave the search switched off; whatever is then entered on
// any tab is a criterion. Ending search entry for a new case is here too.
#pragma once

namespace core {
class FrmMain;
}

namespace search {

void MnuClearSearch_Click(core::FrmMain& main);

// Ends search entry when a new case is started: both search flags cleared, "&Clear All Search
// Fields" enabled and "Search &Now" and "&Hit / Miss Ratio Search" disabled, the free-text boxes
// unlocked, the search list hidden and its button disabled.
void endSearchEntry(core::FrmMain& main);

} // namespace search
