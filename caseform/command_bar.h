// The record command bar's states: Initalize_Command_Buttoms sets the buttons CmdRecords 0..8
// and the record counter Text2 for the tab shown, after every action of the bar, every change of
// tab, every log-on and every case opened. The bar keeps its state in its captions: button 0
// reads "&Save" while a new record is being entered on the tab shown and "&Add" otherwise, and
// button 7 "&Cancel" or "&Close" with it.
#pragma once

#include "platform/dao/recordset.h"

#include <string>

namespace core {
class FrmMain;
}

namespace caseform {

inline constexpr const char* kAddCaption = "&Add";
inline constexpr const char* kSaveCaption = "&Save";
inline constexpr const char* kCancelCaption = "&Cancel";
inline constexpr const char* kCloseCaption = "&Close";
inline constexpr const char* kUpdateCaseCaption = "&Update Case";
inline constexpr const char* kViewCaseCaption = "&View Case";
// The search-list button's design caption.
inline constexpr const char* kShowSearchListCaption = "S&how Search List";

// Which button's action led to the call.
enum ButtonIndex : int {
    kAfterAddOrSave = 0,
    kAfterUpdate = 1,
    kAfterDelete = 2,
    kRefresh = 3,
};

// The rows of a section's record set and the place of its current row (from 0, -1 with none).
// A record set that was never opened, or was closed or released, has no rows and no place.
struct RowCount {
    long rows = 0;
    long position = -1;
};
RowCount rowsOf(const dao::Recordset& rs);

// SectionRs is read only for its row count and current place; ButtonIndex 2, 3 and any other
// value act alike.
void Initalize_Command_Buttoms(core::FrmMain& main, const dao::Recordset& SectionRs,
                               int ButtonIndex);

} // namespace caseform
