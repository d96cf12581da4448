// Captions, lengths and the lookup overlay: see captions_lengths.h. Which label, box or check box
// shows which column, and which combo lies over which box, comes from the table of case
// sections; what is start-up's own (the tables read and the order of their steps, the boxes that
// keep their designed length, the check boxes made as wide as their captions) is data here.
#include "app/captions_lengths.h"

#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace app {

namespace {

using caseform::Array;
using caseform::CaseColumn;
using caseform::Section;

// How the binding of one table runs through its columns.
enum class Order {
    ColumnByColumn,      // for each column: its caption, then its box's length
    CaptionsToLast,      // Label1(c + offset) for c = 2 to the table's last column; the lengths
    LengthsThenCaptions, // the lengths; then the captions, over the columns the table has
    CaptionsThenLengths, // the captions, over the columns the table has; then the lengths
};

struct TableBinding {
    Section section; // the table opened under the name the program opens it by
    Order order;
};

// The narrative, activity, agency and condition tables bind nothing.
constexpr auto kTableBindings = std::to_array<TableBinding>({
    {Section::GeneralInfo, Order::ColumnByColumn},
    {Section::LocationInfo, Order::ColumnByColumn},
    {Section::VehicleInfo, Order::CaptionsToLast},
    {Section::SuspectInfo, Order::LengthsThenCaptions},
    {Section::DrugInfo, Order::CaptionsToLast},
    {Section::ParaphernaliaInfo, Order::CaptionsToLast},
    {Section::CurrencyInfo, Order::CaptionsToLast},
    {Section::ConfiscatedInfo, Order::CaptionsToLast},
    {Section::MissingPersonInfo, Order::CaptionsThenLengths},
});

// The ID boxes under the lookup combos and the hidden unit-of-measure box keep their designed
// lengths; the missing person's two colour boxes (55, 56) take their columns' sizes.
constexpr auto kDesignedLengths =
    std::to_array<int>({9, 12, 13, 14, 15, 17, 25, 27, 28, 29, 31, 33, 36, 40});

// Check boxes made as wide as their captions, each just before it is captioned. Check1(6)
// stands above Check1(8): widening the lower one shifts the upper so that their right edges
// line up.
struct WideCheck {
    int check;
    int above = -1;
};
constexpr auto kWideChecks = std::to_array<WideCheck>({{6}, {8, 6}, {10}, {11}});

// A check box's width: its caption's width in the main window's font, and room for the box.
constexpr float kCheckBoxRoom = 300.0f;

// Where the caption loop runs to the table's last column, Label1(c + offset) captions column c:
// the section's boxes follow its columns one to one from column 2.
constexpr int kNoOffset = -1000;
constexpr int labelOffset(Section s) {
    const auto columns = caseform::sectionDef(s).columns;
    const int offset = columns[2].field.index - 2;
    for (const CaseColumn& c : columns.subspan(2))
        if (c.field.array != Array::Text1 || c.field.index != c.position + offset)
            return kNoOffset;
    return offset;
}
constexpr bool offsetsHold() {
    for (const TableBinding& t : kTableBindings)
        if (t.order == Order::CaptionsToLast && labelOffset(t.section) == kNoOffset)
            return false;
    return true;
}
static_assert(offsetsHold());

bool takesLength(const CaseColumn& c) {
    return c.field.array == Array::Text1 &&
           std::find(kDesignedLengths.begin(), kDesignedLengths.end(), c.field.index) ==
               kDesignedLengths.end();
}

void bindLength(core::Procedure& p, core::FrmMain& main, const CaseColumn& c) {
    if (!takesLength(c))
        return;
    const dao::Recordset& table = main.program().startUp.LookupRs;
    p.step([&] { main.Text1(c.field.index).setMaxLength(table.fields(c.position).size()); });
}

void bindLengths(core::Procedure& p, core::FrmMain& main, std::span<const CaseColumn> columns) {
    for (const CaseColumn& c : columns)
        bindLength(p, main, c);
}

// The caption of the column's label or check box; a wide check box is widened first.
void bindCaption(core::Procedure& p, core::FrmMain& main, const CaseColumn& c) {
    const dao::Recordset& table = main.program().startUp.LookupRs;
    const int index = c.field.index;
    const int column = c.position;
    switch (c.field.array) {
    case Array::None:
    case Array::List1:
        return;
    case Array::Text1:
        p.step([&] { main.Label1(index).setCaption(table.fields(column).name()); });
        return;
    case Array::Check1:
        for (const WideCheck& w : kWideChecks) {
            if (w.check != index)
                continue;
            p.step([&] {
                main.Check1(index).setWidth(main.textWidth(table.fields(column).name()) +
                                            kCheckBoxRoom);
            });
            if (w.above >= 0)
                p.step([&] {
                    controls::CheckBox& above = main.Check1(w.above);
                    const float d = std::nearbyint(main.Check1(index).width() - above.width());
                    above.setLeft(above.left() + d);
                });
        }
        p.step([&] { main.Check1(index).setCaption(table.fields(column).name()); });
        return;
    }
}

// The captions of the columns the table has; a column beyond its last is passed over.
void bindCaptions(core::Procedure& p, core::FrmMain& main, std::span<const CaseColumn> columns,
                  int last) {
    for (const CaseColumn& c : columns)
        if (c.position <= last)
            bindCaption(p, main, c);
}

void bindTable(core::Procedure& p, core::FrmMain& main, const TableBinding& t, int last) {
    const std::span<const CaseColumn> columns = caseform::sectionDef(t.section).columns;
    switch (t.order) {
    case Order::ColumnByColumn:
        for (const CaseColumn& c : columns) {
            bindCaption(p, main, c);
            bindLength(p, main, c);
        }
        return;
    case Order::CaptionsToLast: {
        const dao::Recordset& table = main.program().startUp.LookupRs;
        const int offset = labelOffset(t.section);
        for (int column = 2; column <= last && !p.left(); ++column)
            p.step([&] { main.Label1(column + offset).setCaption(table.fields(column).name()); });
        bindLengths(p, main, columns);
        return;
    }
    case Order::LengthsThenCaptions:
        bindLengths(p, main, columns);
        bindCaptions(p, main, columns, last);
        return;
    case Order::CaptionsThenLengths:
        bindCaptions(p, main, columns, last);
        bindLengths(p, main, columns);
        return;
    }
}

// The unit-of-measure combo lies over a hidden box and is never shown.
bool neverShown(int combo) {
    const caseform::ColumnAt at = caseform::columnOfCombo1(combo);
    return at && at.column->has(caseform::HiddenUnderEmptyCombo);
}

} // namespace

void bindCaptionsAndLengths(core::Procedure& p, core::FrmMain& main) {
    core::StartUpState& s = main.program().startUp;
    for (const TableBinding& t : kTableBindings) {
        const std::string_view name = caseform::sectionDef(t.section).openName;
        p.step([&] { s.LookupRs = s.Db.openRecordset(name, dao::dbOpenTable); });
        const int last = p.value<int>([&] { return s.LookupRs.fieldCount() - 1; }, -1);
        bindTable(p, main, t, last);
        p.step([&] { s.LookupRs.close(); });
    }
}

void layLookupCombos(core::Procedure& p, core::FrmMain& main) {
    for (int combo = 1; combo < core::kCombo1Count; ++combo) {
        const caseform::ColumnAt at = caseform::columnOfCombo1(combo);
        if (!at || neverShown(combo))
            continue;
        const int box = at.column->field.index;
        p.step([&] { main.Combo1(combo).setTop(main.Text1(box).top()); });
        p.step([&] { main.Combo1(combo).setWidth(main.Text1(box).width()); });
        p.step([&] { main.Combo1(combo).setLeft(main.Text1(box).left()); });
        main.Combo1(combo).setCaptionedBy(&main.Label1(box));
    }
    // The case picker's list covers no box, but is brought forward and shown too.
    for (int i = 1; i < core::kCombo1Count; ++i) {
        if (neverShown(i)) {
            p.step([&] { main.Combo1(i).setVisible(false); });
            continue;
        }
        p.step([&] { main.Combo1(i).zOrder(0); });
        p.step([&] { main.Combo1(i).setVisible(true); });
    }
}

} // namespace app
