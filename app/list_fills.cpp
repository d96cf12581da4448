// The list fills: see list_fills.h. Start-up's fills are one table, in their order, read by one
// loop; the fills it writes out in place use the same fill as Populate and PopulateCombo. The
// reference table each list or lookup combo of the case form lists is the one its case column
// refers to.
#include "app/list_fills.h"

#include "casestore/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace app {

namespace {

constexpr int kInvalidUseOfNull = 94;
// The arresting officer's combo lists TblOfficer, whose shown column is the officer's name.
constexpr int kOfficerCombo = 7;
constexpr int kOfficerNameColumn = 4;

// A field's value as an entry shows it; an empty (Null) value is empty text.
std::string valueText(const dao::Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* n = std::get_if<std::int32_t>(&v))
        return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&v))
        return runtime::numberText(*d);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    return std::string();
}

std::string entryText(const dao::Recordset& rs, DisplayColumns shown) {
    std::string text = valueText(rs.fields(shown.first).value());
    if (shown.second >= 0)
        text += '\t' + valueText(rs.fields(shown.second).value());
    return text;
}

// The row's ID, column 0, as item data.
std::int32_t rowId(const dao::Recordset& rs) {
    const dao::Value v = rs.fields(0).value();
    if (const auto* n = std::get_if<std::int32_t>(&v))
        return *n;
    if (dao::isNull(v))
        throw runtime::Error(kInvalidUseOfNull, "Invalid use of Null");
    throw runtime::Error(runtime::kTypeMismatch, "Type mismatch");
}

template <class Box> void fill(Procedure& p, dao::Recordset& rs, Box& box, DisplayColumns shown) {
    p.step([&] { box.clear(); });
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
    const casestore::ColumnAt at = target == Target::List1 ? casestore::columnOfList1(index)
                                                           : casestore::columnOfCombo1(index);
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
    return {Target::Combo2, -1, "TblOfficer", FilledBy::StartUp, {kOfficerNameColumn}};
}
constexpr LookupFill logOnCanines() {
    return {Target::Combo1, 0, "TblCanine", FilledBy::PopulateCombo, {}};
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
    inPlace(Target::Combo1, 9, {2}),
    populateCombo(10),
    populateCombo(12),
    populateCombo(13),
    populateCombo(14),
    populateCombo(16),
    populateCombo(17),
});

void fillInPlace(Procedure& p, FrmMain& main, const LookupFill& f) {
    dao::Recordset& lookup = main.program().startUp.LookupRs;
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

} // namespace

void fillFromLookup(Procedure& p, dao::Recordset& rs, controls::ListBox& list,
                    DisplayColumns shown) {
    fill(p, rs, list, shown);
}

void fillFromLookup(Procedure& p, dao::Recordset& rs, controls::ComboBox& combo,
                    DisplayColumns shown) {
    fill(p, rs, combo, shown);
}

void Populate(FrmMain& main, int index) {
    Procedure p(main.program(), "Populate", Tail::Standard);
    controls::ListBox* list =
        p.value<controls::ListBox*>([&] { return &main.List1(index); }, nullptr);
    if (list != nullptr)
        fill(p, main.program().startUp.LookupRs, *list, DisplayColumns{1});
}

void PopulateCombo(FrmMain& main, int index) {
    Procedure p(main.program(), "PopulateCombo", Tail::RequiredField);
    controls::ComboBox* combo =
        p.value<controls::ComboBox*>([&] { return &main.Combo1(index); }, nullptr);
    const DisplayColumns shown{index == kOfficerCombo ? kOfficerNameColumn : 1};
    if (combo != nullptr)
        fill(p, main.program().startUp.LookupRs, *combo, shown);
}

void fillLookupLists(Procedure& p, FrmMain& main) {
    StartUpState& s = main.program().startUp;
    for (const LookupFill& f : kLookupFills) {
        p.step([&] { s.LookupRs = s.Db.openRecordset(f.table, dao::dbOpenTable); });
        switch (f.by) {
        case FilledBy::Populate:
            p.step([&] { Populate(main, f.index); });
            break;
        case FilledBy::PopulateCombo:
            p.step([&] { PopulateCombo(main, f.index); });
            break;
        case FilledBy::StartUp:
            fillInPlace(p, main, f);
            break;
        }
    }
}

} // namespace app
