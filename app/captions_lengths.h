// The case form bound to the database at start-up: the column names of the section tables
// become the captions of the field labels and check boxes, and each column's defined size the
// maximum length of its text box, matched by column position, never by name; then every lookup
// combo is laid exactly over its ID box, in front of it, and shown. Both run as steps of
// start-up's procedure, so a failure is reported under its routine name.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace app {

// Captions, text lengths and check-box captions (with the widths of four check boxes) from the
// structure of nine section tables; no row is read.
void bindCaptionsAndLengths(core::Procedure& p, core::FrmMain& main);

// Each lookup combo takes its ID box's Top, Width and Left, then comes to the front and is
// shown; the unit-of-measure combo is hidden.
void layLookupCombos(core::Procedure& p, core::FrmMain& main);

} // namespace app
