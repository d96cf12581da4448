// The value recalculation: see value_recalculation.h. The boxes, the combo and the reference
// table of each kind are the columns of its section in the case store's table; only the
// question is the form's own.
#include "caseform/value_recalculation.h"

#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace caseform {

namespace {

struct ValueSettings {
    ValueKind kind;
    int quantityBox;
    int valueBox;
    int idBox;
    int combo;
    std::string_view table; // the reference table, opened whole under this name
    const char* title;
    const char* question;
};

consteval ValueSettings settingsOf(ValueKind kind, Section s, std::string_view lookup,
                                   const char* title, const char* question) {
    const CaseColumn& type = column(s, lookup);
    return {kind,
            column(s, "Quantity").field.index,
            column(s, "Value").field.index,
            type.field.index,
            type.field.combo,
            type.reference,
            title,
            question};
}

constexpr auto kSettings = std::to_array<ValueSettings>({
    settingsOf(ValueKind::Drug, Section::DrugInfo, "Name", kNewDrugValueTitle, kNewDrugValueText),
    settingsOf(ValueKind::Paraphernalia, Section::ParaphernaliaInfo, "Paraphernalia Type",
               kNewParaphernaliaValueTitle, kNewParaphernaliaValueText),
});

// The unit value is column 2 of the reference row.
constexpr int kUnitValueColumn = 2;

const ValueSettings* settingsOf(ValueKind kind) {
    for (const ValueSettings& s : kSettings)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// A stored value as a number: an empty (Null) value, or a text that is none, counts as 0.
double numberOf(const dao::Value& v) {
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (const auto* t = std::get_if<std::string>(&v))
        return runtime::leadingNumber(*t);
    return 0;
}

// The row an ID box names: only a whole text that is a row's ID (any value of a Long) names
// one; an empty box, or one holding anything else, names none.
std::optional<std::int32_t> rowNamed(const std::string& key) {
    std::int32_t id = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, id);
    if (key.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return id;
}

} // namespace

void Value_Recalculation(core::Procedure& p, core::FrmMain& main, ValueKind kind) {
    const ValueSettings* s = settingsOf(kind);
    if (s == nullptr)
        return;
    core::Program& program = main.program();
    dao::Recordset& lookup = program.startUp.LookupRs;
    controls::TextBox& valueBox = main.Text1(s->valueBox);
    p.step([&] { lookup = program.startUp.Db.openRecordset(s->table, dao::dbOpenTable); });
    p.step([&] { lookup.setIndex("PrimaryKey"); });
    const std::string key = p.value([&] { return main.Text1(s->idBox).text(); }, std::string());
    if (const std::optional<std::int32_t> id = rowNamed(key)) {
        p.step([&] { lookup.seek("=", *id); });
        if (p.test([&] { return !lookup.noMatch(); })) {
            const double unitValue =
                p.value([&] { return numberOf(lookup.fields(kUnitValueColumn).value()); }, 0.0);
            const double product =
                p.value([&] { return runtime::leadingNumber(main.Text1(s->quantityBox).text()); },
                        0.0) *
                unitValue;
            const bool updating =
                p.value([&] { return main.CmdRecords(core::kUpdateButton).enabled(); }, false);
            int answer = 0;
            if (updating && p.test([&] {
                    return !main.Combo1(s->combo).text().empty() &&
                           runtime::leadingNumber(valueBox.text()) != product;
                }))
                answer = p.value(
                    [&] {
                        return main.screen().msgBox(
                            s->question, controls::vbYesNo | controls::vbInformation, s->title);
                    },
                    0);
            if (!updating || answer == controls::vbYes)
                p.step([&] { valueBox.setText(runtime::formatMoney(product)); });
        }
    }
    if (p.test([&] { return runtime::leadingNumber(valueBox.text()) == 0; }))
        p.step([&] { valueBox.setText(""); });
    p.step([&] { lookup.close(); });
}

int quantityBoxRecomputedBy(int combo) {
    for (const ValueSettings& s : kSettings)
        if (s.combo == combo)
            return s.quantityBox;
    return -1;
}

} // namespace caseform
