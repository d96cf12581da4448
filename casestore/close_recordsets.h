// Close_Recordsets: ends the case store's hold on the database before a case is put away or the
// program ends. The section record sets of the case shown are closed when CaseRecordsetsOpen
// says they are open; then every program-wide record set of the main window is dropped.
#pragma once

namespace core {
class Program;
}

namespace casestore {

void Close_Recordsets(core::Program& program);

} // namespace casestore
