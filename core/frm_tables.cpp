// The reference-table window: see frm_tables.h. The window is built by the one builder of
// windows from its design table.
#include "core/frm_tables.h"

namespace core {

FrmTables::FrmTables(Program& program, controls::Screen& screen)
    : Form(screen, "FrmTables"), program_(program) {
    controls::applyDesign(*this, frmTablesDesign());
}

} // namespace core
