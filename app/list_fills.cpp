// The list fills: see list_fills.h. Start-up's fills are one table, in their order, read by one
// loop; the fills it writes out in place use the same fill as Populate and PopulateCombo. The
// reference table each list or lookup combo of the case form lists is the one its case column
// refers to. Start-up reads each table once, forward from its first row to its last, and fills
// every control that shows it from the rows read.
#include "app/list_fills.h"

#include "caseform/case_inputs.h"
#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/dao/errors.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

namespace {

constexpr int kInvalidUseOfNull = 94;
// The arresting officer's combo lists TblOfficer, whose shown column is the officer's name.
constexpr int kOfficerCombo =
    caseform::input(caseform::Section::SuspectInfo, "Arresting Officer").index;

// A reference table's rows as start-up read them once, every column of each, replayed for every
// further list or combo that shows the same table. It answers a fill as the table would: the
// same rows in the same order, "no current record" when it has none, and "item not found" for
// a column the table does not have.
class ReadRows {
public:
    explicit ReadRows(int columns) : columns_(columns) {}

    void add(std::vector<dao::Value> row) { rows_.push_back(std::move(row)); }
    long size() const { return static_cast<long>(rows_.size()); }

    void moveLast() { land(size() - 1); }
    void moveFirst() { land(0); }
    long recordCount() const { return size(); }
    void moveNext() { ++current_; }
    void close() { current_ = 0; }
    dao::Value value(int column) const {
        if (column < 0 || column >= columns_)
            throw runtime::Error(dao::kItemNotFound, "The record set has no field at position " +
                                                         std::to_string(column) + ".");
        return rows_.at(static_cast<std::size_t>(current_))[static_cast<std::size_t>(column)];
    }

private:
    void land(long row) {
        if (rows_.empty())
            throw runtime::Error(dao::kNoCurrentRecord, "The record set has no rows.");
        current_ = row;
    }

    int columns_;
    std::vector<std::vector<dao::Value>> rows_;
    long current_ = 0;
};

// The reference table open in LookupRs, read for a fill; when `keep` is given, every row the
// fill walks past is kept there too, every column of it.
class TableRows {
public:
    TableRows(dao::Recordset& rs, ReadRows* keep) : rs_(rs), keep_(keep) {}

    void moveLast() { rs_.moveLast(); }
    void moveFirst() { rs_.moveFirst(); }
    long recordCount() const { return rs_.recordCount(); }
    void moveNext() {
        if (keep_ != nullptr) {
            std::vector<dao::Value> row;
            const int columns = rs_.fieldCount();
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(rs_.fields(c).value());
            keep_->add(std::move(row));
        }
        rs_.moveNext();
    }
    void close() { rs_.close(); }
    dao::Value value(int column) const { return rs_.fields(column).value(); }

private:
    dao::Recordset& rs_;
    ReadRows* keep_;
};

template <class Rows> std::string entryText(const Rows& rows, DisplayColumns shown) {
    std::string text = dao::valueText(rows.value(shown.first));
    if (shown.second >= 0)
        text += '\t' + dao::valueText(rows.value(shown.second));
    return text;
}

// The row's ID, column 0, as item data.
template <class Rows> std::int32_t rowId(const Rows& rows) {
    const dao::Value v = rows.value(0);
    if (const auto* n = std::get_if<std::int32_t>(&v))
        return *n;
    if (dao::isNull(v))
        throw runtime::Error(kInvalidUseOfNull, "Invalid use of Null");
    throw runtime::Error(runtime::kTypeMismatch, "Type mismatch");
}

// Every row of `table`, every column of each, read once from the first to the last; nothing
// when the table cannot be read so.
std::optional<ReadRows> readWhole(dao::Database& db, std::string_view table) {
    try {
        dao::Recordset rs = db.openRecordset(table, dao::dbOpenForwardOnly);
        const int columns = rs.fieldCount();
        ReadRows rows(columns);
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<dao::Value> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(rs.fields(c).value());
            rows.add(std::move(row));
        }
        rs.close();
        return rows;
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

template <class Rows, class Box>
void fill(core::Procedure& p, Rows& rs, Box& box, DisplayColumns shown) {
    p.step([&] { box.clear(); });
    controls::EntryFill entries(box);
    // The last row first, so that the count is complete.
    p.step([&] { rs.moveLast(); });
    p.step([&] { rs.moveFirst(); });
    const long rows = p.value<long>([&] { return rs.recordCount(); }, 0);
    for (long i = 0; i < rows && !p.left(); ++i) {
        p.step([&] { box.addItem(entryText(rs, shown)); });
        p.step([&] { box.setItemData(box.newIndex(), rowId(rs)); });
        p.step([&] { rs.moveNext(); });
    }
    p.step([&] { rs.close(); });
}

enum class Target { List1, Combo1, Combo2 };
enum class FilledBy { Populate, PopulateCombo, StartUp };

struct LookupFill {
    Target target;
    int index;
    std::string_view table;
    FilledBy by;
    DisplayColumns shown; // what start-up's own fills show; Populate* choose their own
};

// The reference table a list or lookup combo of the case form lists: the one its column
// refers to.
constexpr std::string_view listed(Target target, int index) {
    const caseform::ColumnAt at =
        target == Target::List1 ? caseform::columnOfList1(index) : caseform::columnOfCombo1(index);
    return at.column->reference;
}

constexpr LookupFill populate(int index) {
    return {Target::List1, index, listed(Target::List1, index), FilledBy::Populate, {}};
}
constexpr LookupFill populateCombo(int index) {
    return {Target::Combo1, index, listed(Target::Combo1, index), FilledBy::PopulateCombo, {}};
}
constexpr LookupFill inPlace(Target target, int index, DisplayColumns shown) {
    return {target, index, listed(target, index), FilledBy::StartUp, shown};
}
// The log-on frame's officer and canine combos show no column of a case.
constexpr LookupFill logOnOfficers() {
    return {Target::Combo2, -1, "TblOfficer", FilledBy::StartUp, {db::kOfficerNameColumn}};
}
constexpr LookupFill logOnCanines() {
    return {Target::Combo1, core::kCanineList, "TblCanine", FilledBy::PopulateCombo, {}};
}

// A table that feeds several controls is opened once for each. Combo1(11) stays empty, and
// Combo1(15) is the case picker's list, filled when the picker opens.
constexpr auto kLookupFills = std::to_array<LookupFill>({
    // The case form's check-box lists; the activities show their code and their name.
    populate(0),
    inPlace(Target::List1, 1, {1, 2}),
    populate(2),
    populate(3),
    populate(4),
    populate(5),
    populate(6),
    populate(7),
    populate(8),
    // The log-on frame's officers, by name, and canines.
    logOnOfficers(),
    logOnCanines(),
    // The lookup combos; the second violations combo shows the violation's text.
    populateCombo(1),
    populateCombo(2),
    populateCombo(3),
    populateCombo(4),
    populateCombo(5),
    populateCombo(6),
    populateCombo(kOfficerCombo),
    populateCombo(8),
    inPlace(Target::Combo1, caseform::kViolationCombo, {2}),
    populateCombo(10),
    populateCombo(12),
    populateCombo(13),
    populateCombo(14),
    populateCombo(16),
    populateCombo(17),
});

template <class Rows>
void fillInPlace(core::Procedure& p, core::FrmMain& main, const LookupFill& f, Rows& lookup) {
    switch (f.target) {
    case Target::List1: {
        controls::ListBox* list =
            p.value<controls::ListBox*>([&] { return &main.List1(f.index); }, nullptr);
        if (list != nullptr)
            fill(p, lookup, *list, f.shown);
        return;
    }
    case Target::Combo1: {
        controls::ComboBox* combo =
            p.value<controls::ComboBox*>([&] { return &main.Combo1(f.index); }, nullptr);
        if (combo != nullptr)
            fill(p, lookup, *combo, f.shown);
        return;
    }
    case Target::Combo2:
        fill(p, lookup, main.Combo2, f.shown);
        return;
    }
}

template <class Rows> void populate(core::FrmMain& main, int index, Rows& rows) {
    core::Procedure p(main.program(), "Populate", core::Tail::Standard);
    controls::ListBox* list =
        p.value<controls::ListBox*>([&] { return &main.List1(index); }, nullptr);
    if (list != nullptr)
        fill(p, rows, *list, DisplayColumns{1});
}

template <class Rows> void populateCombo(core::FrmMain& main, int index, Rows& rows) {
    core::Procedure p(main.program(), "PopulateCombo", core::Tail::RequiredField);
    controls::ComboBox* combo =
        p.value<controls::ComboBox*>([&] { return &main.Combo1(index); }, nullptr);
    const DisplayColumns shown{index == kOfficerCombo ? db::kOfficerNameColumn : 1};
    if (combo != nullptr)
        fill(p, rows, *combo, shown);
}

template <class Rows>
void fillOne(core::Procedure& p, core::FrmMain& main, const LookupFill& f, Rows& rows) {
    switch (f.by) {
    case FilledBy::Populate:
        p.step([&] { populate(main, f.index, rows); });
        return;
    case FilledBy::PopulateCombo:
        p.step([&] { populateCombo(main, f.index, rows); });
        return;
    case FilledBy::StartUp:
        fillInPlace(p, main, f, rows);
        return;
    }
}

} // namespace

void fillFromLookup(core::Procedure& p, dao::Recordset& rs, controls::ListBox& list,
                    DisplayColumns shown) {
    TableRows rows(rs, nullptr);
    fill(p, rows, list, shown);
}

void fillFromLookup(core::Procedure& p, dao::Recordset& rs, controls::ComboBox& combo,
                    DisplayColumns shown) {
    TableRows rows(rs, nullptr);
    fill(p, rows, combo, shown);
}

void Populate(core::FrmMain& main, int index) {
    TableRows rows(main.program().startUp.LookupRs, nullptr);
    populate(main, index, rows);
}

void PopulateCombo(core::FrmMain& main, int index) {
    TableRows rows(main.program().startUp.LookupRs, nullptr);
    populateCombo(main, index, rows);
}

void fillLookupLists(core::Procedure& p, core::FrmMain& main) {
    core::StartUpState& s = main.program().startUp;
    // Each table is read once and every fill of it replays its rows. A table that cannot be read
    // whole is opened into LookupRs for its fill, and its failures go through the convention;
    // that fill keeps the rows it walks past.
    std::map<std::string_view, ReadRows> read;
    for (const LookupFill& f : kLookupFills) {
        auto it = read.find(f.table);
        if (it == read.end())
            if (std::optional<ReadRows> whole = readWhole(s.Db, f.table))
                it = read.emplace(f.table, std::move(*whole)).first;
        if (it != read.end()) {
            fillOne(p, main, f, it->second);
            continue;
        }
        p.step([&] { s.LookupRs = s.Db.openRecordset(f.table, dao::dbOpenTable); });
        // What the table holds, read quietly: a table that cannot say is simply not kept.
        int columns = -1;
        long rows = -1;
        try {
            columns = s.LookupRs.fieldCount();
            rows = s.LookupRs.recordCount();
        } catch (const runtime::Error&) {
            columns = -1;
        }
        ReadRows kept(columns);
        TableRows table(s.LookupRs, columns >= 0 ? &kept : nullptr);
        fillOne(p, main, f, table);
        // Only a table read whole is replayed; any other is read again where it is shown.
        if (columns >= 0 && rows >= 0 && kept.size() == rows)
            read.emplace(f.table, std::move(kept));
    }
}

} // namespace app
