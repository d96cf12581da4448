// Captions, lengths and the lookup overlay: see captions_lengths.h. Each table's bindings are
// one row of data, run in their order by one loop; so are the lookup pairs.
#include "app/captions_lengths.h"

#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

namespace app {

namespace {

enum class Bind {
    Label,          // Label1(c + offset).Caption := the name of column c
    Length,         // Text1(c + offset).MaxLength := the size of column c
    LabelAndLength, // both, the caption first
    Check,          // Check1(c + offset).Caption := the name of column c
    WideCheck,      // Check1(c + offset).Width := the name's width + 300, then its caption
};

constexpr int kToLast = -1;

struct Binding {
    Bind what;
    int first, last; // columns; kToLast: the table's last column
    int offset;      // the control's index is the column's position plus this
    // A range of a pass over the table's columns: columns beyond the table's last are passed
    // over. Otherwise every column of the range must exist.
    bool withinPass;
    // For WideCheck: the check box standing above this one, shifted so that their right edges
    // line up.
    int above = -1;
};

constexpr Binding fixed(Bind what, int first, int last, int offset) {
    return {what, first, last, offset, false};
}
constexpr Binding pass(Bind what, int first, int last, int offset, int above = -1) {
    return {what, first, last, offset, true, above};
}
constexpr Binding captionsToLast(int offset) {
    return {Bind::Label, 2, kToLast, offset, true};
}

// Columns 0 and 1 of a section table are its record ID and report ID, bound to nothing.
constexpr auto kGeneralInfo = std::to_array<Binding>({
    fixed(Bind::LabelAndLength, 1, 4, -1),
    fixed(Bind::Check, 5, 10, -5),
});
// The state's box (9) is an ID box: it keeps its length.
constexpr auto kLocationInfo = std::to_array<Binding>({
    fixed(Bind::LabelAndLength, 2, 6, 2),
    fixed(Bind::Label, 7, 7, 2),
    fixed(Bind::LabelAndLength, 8, 8, 2),
});
constexpr auto kVehicleInfo = std::to_array<Binding>({
    captionsToLast(9),
    fixed(Bind::Length, 2, 2, 9),
    fixed(Bind::Length, 7, 7, 9),
    fixed(Bind::Length, 9, 10, 9),
});
// Check1(6) stands above Check1(8): widening both keeps their right edges in line.
constexpr auto kSuspectInfo = std::to_array<Binding>({
    fixed(Bind::Length, 2, 6, 18),
    fixed(Bind::Length, 8, 8, 18),
    fixed(Bind::Length, 16, 16, 14),
    pass(Bind::Label, 2, 8, 18),
    pass(Bind::WideCheck, 9, 9, -3),
    pass(Bind::Check, 10, 10, -3),
    pass(Bind::WideCheck, 11, 11, -3, 6),
    pass(Bind::Check, 12, 12, -3),
    pass(Bind::Label, 13, 16, 14),
});
// The unit-of-measure box (33) is hidden and keeps its length.
constexpr auto kDrugInfo = std::to_array<Binding>({
    captionsToLast(29),
    fixed(Bind::Length, 3, 3, 29),
    fixed(Bind::Length, 5, 6, 29),
});
constexpr auto kParaphernaliaInfo = std::to_array<Binding>({
    captionsToLast(34),
    fixed(Bind::Length, 3, 5, 34),
});
constexpr auto kCurrencyInfo = std::to_array<Binding>({
    captionsToLast(38),
    fixed(Bind::Length, 3, 5, 38),
});
constexpr auto kConfiscatedInfo = std::to_array<Binding>({
    captionsToLast(42),
    fixed(Bind::Length, 2, 4, 42),
});
constexpr auto kMissingPersonInfo = std::to_array<Binding>({
    pass(Bind::Label, 2, 5, 46),
    pass(Bind::WideCheck, 6, 7, 4),
    pass(Bind::Label, 8, 15, 44),
    fixed(Bind::Length, 2, 5, 46),
    fixed(Bind::Length, 8, 15, 44),
});

struct TableBinding {
    std::string_view table; // as the program opens it
    std::span<const Binding> bindings;
};

// The narrative, activity, agency and condition tables bind nothing.
constexpr auto kTableBindings = std::to_array<TableBinding>({
    {"TblGeneralInfo", kGeneralInfo},
    {"TblLocationInfo", kLocationInfo},
    {"TblVehicleInfo", kVehicleInfo},
    {"TblSuspectInfo", kSuspectInfo},
    {"TblDrugInfo", kDrugInfo},
    {"TblParaphernaliaInfo", kParaphernaliaInfo},
    {"TblCurrencyInfo", kCurrencyInfo},
    {"TblConfiscatedInfo", kConfiscatedInfo},
    {"TblMissingPersonInfo", kMissingPersonInfo},
});

// A check box's width: its caption's width in the main window's font, and room for the box.
constexpr float kCheckBoxRoom = 300.0f;

void bindColumn(Procedure& p, FrmMain& main, const Binding& b, int column) {
    const dao::Recordset& table = main.program().startUp.LookupRs;
    const int index = column + b.offset;
    switch (b.what) {
    case Bind::Label:
        p.step([&] { main.Label1(index).setCaption(table.fields(column).name()); });
        return;
    case Bind::Length:
        p.step([&] { main.Text1(index).setMaxLength(table.fields(column).size()); });
        return;
    case Bind::LabelAndLength:
        p.step([&] { main.Label1(index).setCaption(table.fields(column).name()); });
        p.step([&] { main.Text1(index).setMaxLength(table.fields(column).size()); });
        return;
    case Bind::WideCheck:
        p.step([&] {
            main.Check1(index).setWidth(main.textWidth(table.fields(column).name()) +
                                        kCheckBoxRoom);
        });
        if (b.above >= 0)
            p.step([&] {
                controls::CheckBox& above = main.Check1(b.above);
                const float d = std::nearbyint(main.Check1(index).width() - above.width());
                above.setLeft(above.left() + d);
            });
        [[fallthrough]];
    case Bind::Check:
        p.step([&] { main.Check1(index).setCaption(table.fields(column).name()); });
        return;
    }
}

struct LookupPair {
    int combo;
    int box;
};

constexpr auto kLookupPairs = std::to_array<LookupPair>({
    {1, 12},
    {2, 13},
    {3, 14},
    {4, 15},
    {5, 17},
    {6, 25},
    {7, 27},
    {8, 28},
    {9, 29},
    {10, 31},
    {12, 36},
    {13, 40},
    {14, 9},
    {16, 55},
    {17, 56},
});

// The unit-of-measure combo is never shown.
constexpr int kHiddenCombo = 11;

} // namespace

void bindCaptionsAndLengths(Procedure& p, FrmMain& main) {
    StartUpState& s = main.program().startUp;
    for (const TableBinding& t : kTableBindings) {
        p.step([&] { s.LookupRs = s.Db.openRecordset(t.table, dao::dbOpenTable); });
        const int last = p.value<int>([&] { return s.LookupRs.fieldCount() - 1; }, -1);
        for (const Binding& b : t.bindings) {
            const int end =
                b.last == kToLast ? last : (b.withinPass ? std::min(b.last, last) : b.last);
            for (int column = b.first; column <= end && !p.left(); ++column)
                bindColumn(p, main, b, column);
        }
        p.step([&] { s.LookupRs.close(); });
    }
}

void layLookupCombos(Procedure& p, FrmMain& main) {
    for (const LookupPair& pair : kLookupPairs) {
        p.step([&] { main.Combo1(pair.combo).setTop(main.Text1(pair.box).top()); });
        p.step([&] { main.Combo1(pair.combo).setWidth(main.Text1(pair.box).width()); });
        p.step([&] { main.Combo1(pair.combo).setLeft(main.Text1(pair.box).left()); });
    }
    // The case picker's list (15) covers no box, but is brought forward and shown too.
    for (int i = 1; i <= 17; ++i) {
        if (i == kHiddenCombo) {
            p.step([&] { main.Combo1(i).setVisible(false); });
            continue;
        }
        p.step([&] { main.Combo1(i).zOrder(0); });
        p.step([&] { main.Combo1(i).setVisible(true); });
    }
}

} // namespace app
