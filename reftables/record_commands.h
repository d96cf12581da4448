// The reference-table window's nine record buttons share one click operation,
// CmdRecordControls_Click(Index): the four moves, "&Add" and "&Save", "&Update", "&Delete",
// "&List" and "&Close", under one failure convention (routine "CmdRecordControls"). After every
// command but "&Close" the counter shows "Total Records = " and the row count.
//
// A move while a new row is being added ends the adding ("&Save" turns back into "&Add"), so a
// later click on the button never stores a copy of the row shown. "&Save" and "&Update" refuse a
// row with an empty required (yellow) box, a value that its column cannot hold and a date box
// that holds no date, each with a message and nothing stored; a save the database refuses keeps
// the window adding so that the row can be corrected and saved again. "&Update" refuses a stored
// system row, and for anyone but the administrator a row that other rows refer to (the update
// guard); a handler may store a new password on his own officer row alone.
#pragma once

namespace core {
class FrmTables;
}

namespace reftables {

void CmdRecordControls_Click(core::FrmTables& w, int Index);

} // namespace reftables
