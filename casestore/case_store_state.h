// The case store's program-wide state: the section record sets of the case shown, one per
// section (RsGeneralInfo .. RsMissingPersonInfo), and the case's key and flags that the other
// parts read.
#pragma once

#include "casestore/section.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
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

    dao::Recordset& rs(Section s) { return Rs[indexOf(s)]; }
};

inline CaseStoreState& state(core::Program& program) {
    return program.state<CaseStoreState>();
}

} // namespace casestore
