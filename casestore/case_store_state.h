// The case store's program-wide state: the section record sets of the case shown, one per
// section (RsGeneralInfo .. RsMissingPersonInfo), the values the other parts read, and the
// hooks through which the store reaches the case form above it.
#pragma once

#include "casestore/section.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace casestore {

struct CaseStoreState {
    // Indexed by section, in the order in which they are closed.
    std::array<dao::Recordset, kSectionCount> Rs;
    std::int32_t CurrentReportID = 0;
    std::string CaseNumberToOpen = runtime::fixedText("", db::kCadNumberSize);
    bool CaseLoaded = false;
    bool CaseRecordsetsOpen = false;
    bool SaveSucceeded = false;

    // Filled by the case form: shows a stored reference ID in lookup combo `combo` and its ID
    // box, the box written from the stored value every time (empty for Null).
    std::function<void(app::FrmMain& main, int combo, const dao::Value& stored)> ShowLookupId;
    // Filled by the case form: blanks the tab shown (every tab on the main tab).
    std::function<void(app::FrmMain& main)> ResetForm;
    // Filled by the case form: sets the record command bar and the counter for a section's
    // record set after the action given by the button index (0 add/save, 1 update, 2 delete,
    // 3 refresh).
    std::function<void(app::FrmMain& main, const dao::Recordset& rs, int buttonIndex)>
        InitializeCommandButtons;
    // Filled by the log-on part: fills the case picker with the current canine's cases and
    // shows it again.
    std::function<void(app::FrmMain& main)> ShowCasePicker;

    dao::Recordset& rs(Section s) { return Rs[indexOf(s)]; }
};

inline CaseStoreState& state(app::Program& program) {
    return program.state<CaseStoreState>();
}

} // namespace casestore
