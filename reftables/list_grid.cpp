// Fill_Grid and the grid's double-click: see list_grid.h. Each lookup table is read once per
// fill, whatever the number of rows listed. A column is as wide as its widest cell or its header,
// 75 twips a character and 300 more.
#include "reftables/list_grid.h"

#include "core/program.h"
#include "reftables/click.h"
#include "reftables/row_display.h"
#include "reftables/window_state.h"

#include "platform/controls/utf8.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace reftables {

namespace {

constexpr int kCentreCentre = 4;
constexpr int kLeftBottom = 2;

// Counts UTF-8 characters, not bytes, and adds four for the 300-twip margin: a four-character
// "Name" gives (4 + 4) * 75 = 600 twips.
float widthOf(const std::string& text) {
    return static_cast<float>(controls::utf8::length(text) + 4) * 75.0f;
}

// A lookup table's shown column by row ID, read whole.
std::map<std::int32_t, std::string> readLookup(Click& c, const LookupPair& l) {
    core::StartUpState& s = c.w.program().startUp;
    std::map<std::int32_t, std::string> names;
    // The lookup table is read through the program's shared LookupRs, which is closed again after
    // the read.
    c.p.step([&] { s.LookupRs = s.Db.openRecordset(l.table, dao::dbOpenTable); });
    c.p.step([&] {
        // An empty table (BOF and EOF both set) leaves the map empty, so every ID of that column
        // shows as its number.
        if (s.LookupRs.bof() && s.LookupRs.eof())
            return;
        for (s.LookupRs.moveFirst(); !s.LookupRs.eof(); s.LookupRs.moveNext()) {
            const dao::Value id = s.LookupRs.fields(0).value();
            // Rows whose ID is not a 32-bit integer are left out; a repeated ID keeps the last
            // row's name.
            if (const auto* n = std::get_if<std::int32_t>(&id))
                names[*n] = valueText(s.LookupRs.fields(l.shown).value());
        }
    });
    c.p.step([&] { s.LookupRs.close(); });
    return names;
}

} // namespace

void Fill_Grid(Click& c) {
    core::Program& program = c.w.program();
    dao::Recordset& rs = program.startUp.Rs;
    controls::Grid& grid = c.w.MSFlexGrid1;
    const TableRules& rules = openRules(c.w);
    const int columns = columnCount(program);

    // Indexed by column: null for columns without a lookup, else a pointer into lookups. Reserving
    // lookups up front keeps those pointers valid as later maps are pushed.
    std::vector<const std::map<std::int32_t, std::string>*> lookupOf(
        static_cast<std::size_t>(columns), nullptr);
    std::vector<std::map<std::int32_t, std::string>> lookups;
    lookups.reserve(rules.lookups.size());
    for (const LookupPair& l : rules.lookups)
        if (l.box < columns) {
            lookups.push_back(readLookup(c, l));
            lookupOf[static_cast<std::size_t>(l.box)] = &lookups.back();
        }

    c.p.step([&] { grid.zOrder(0); });
    // Moving to the last row and back lets recordCount count every row before the rows are walked
    // from the first.
    c.p.step([&] { rs.moveLast(); });
    c.p.step([&] { rs.moveFirst(); });
    c.p.step([&] { grid.setCols(columns); });
    c.p.step([&] { grid.setRow(0); });
    std::vector<float> widths(static_cast<std::size_t>(columns), 0.0f);
    // Each column starts as wide as its header name.
    for (int k = 0; k < columns; ++k)
        c.p.step([&] {
            const std::string name = rs.fields(k).name();
            grid.setTextMatrix(0, k, name);
            grid.setFixedAlignment(k, kCentreCentre);
            widths[static_cast<std::size_t>(k)] = widthOf(name);
        });
    // A failed count gives 0, which leaves the grid with only its header row.
    const long count = c.p.value<long>([&] { return rs.recordCount(); }, 0);
    c.p.step([&] { grid.setRows(static_cast<int>(count) + 1); });
    // The walk stops early once the procedure has been left.
    for (long r = 0; r < count && !c.p.left(); ++r) {
        c.p.step([&] {
            const int row = static_cast<int>(r) + 1;
            for (int k = 0; k < columns; ++k) {
                const dao::Value v = rs.fields(k).value();
                std::string text;
                // The password column and null cells are written blank and never widen their
                // column.
                if (k == rules.passwordBox || dao::isNull(v)) {
                    grid.setTextMatrix(row, k, text);
                    continue;
                }
                text = valueText(v);
                // Only a 32-bit integer cell found in the column's lookup is replaced by its name;
                // an unknown ID stays as its number.
                if (const auto* names = lookupOf[static_cast<std::size_t>(k)]) {
                    const auto* id = std::get_if<std::int32_t>(&v);
                    if (id != nullptr)
                        if (auto it = names->find(*id); it != names->end())
                            text = it->second;
                }
                grid.setTextMatrix(row, k, text);
                float& w = widths[static_cast<std::size_t>(k)];
                w = std::max(w, widthOf(text));
            }
        });
        c.p.step([&] { rs.moveNext(); });
    }
    c.p.step([&] { grid.setVisible(true); });
    for (int k = 0; k < columns; ++k)
        c.p.step([&] {
            grid.setColAlignment(k, kLeftBottom);
            grid.setColWidth(k, widths[static_cast<std::size_t>(k)]);
        });
    // Selects the first data row, or the header row when the table is empty.
    c.p.step([&] { grid.setRow(count > 0 ? 1 : 0); });
}

void MSFlexGrid1_DblClick(core::FrmTables& w) {
    core::Program& program = w.program();
    core::Procedure p(program, "MSFlexGrid1_DblClick", core::Tail::Standard);
    dao::Recordset& rs = program.startUp.Rs;
    controls::Grid& grid = w.MSFlexGrid1;
    p.step([&] { grid.setCol(0); });
    // The key is read from column 0 of the clicked row; a failed read gives no key.
    const std::optional<std::int32_t> picked =
        p.value([&] { return keyOf(grid.text()); }, std::optional<std::int32_t>());
    p.step([&] { rs.setIndex("PrimaryKey"); });
    if (picked)
        p.step([&] { rs.seek("=", *picked); });
    // Without a matching key, Rs is sought back to the shown row's key so its current row matches
    // the boxes. With no row shown, Rs is left where the seek put it.
    if (picked && p.test([&] { return !rs.noMatch(); })) {
        // A row shown ends any adding.
        p.step([&] { w.CmdRecordControls(kAddSave).setCaption(kAddCaption); });
        p.step([&] { Clear_Form(w); });
        p.step([&] { Fill_Form(w); });
    } else if (const std::optional<std::int32_t> shown = shownKey(w)) {
        // A key the table no longer holds: the row shown stays, and so does its place.
        p.step([&] { rs.seek("=", *shown); });
    }
    // The grid is hidden whether or not a row was found.
    p.step([&] { grid.setVisible(false); });
}

} // namespace reftables
