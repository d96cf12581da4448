// The box classes: see box_classes.h. The class of every box is worked out when compiling,
// from the columns of the case store's table and the few boxes named below.
#include "caseform/box_classes.h"

#include "caseform/case_sections.h"
#include "core/case_form_layout.h"

#include <array>

namespace caseform {

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDigitsAndMinus = "0123456789-";
constexpr std::string_view kDigitsAndPoint = "0123456789.";

using enum EnterKey;
using enum LeaveCheck;

// Money is kept to the cent, as the totals show it.
constexpr int kCents = 2;

// Indexed by BoxClass.
constexpr auto kKeyRules = std::to_array<KeyRule>({
    /* Free */ {true, {}, MovesOn, ValueKind::None, None, 0, kAnyPoints},
    /* LongText */ {true, {}, NewLine, ValueKind::None, None, 0, kAnyPoints},
    /* Time */ {false, kDigits, MovesOn, ValueKind::None, Time, kTimeAndYearLength, kAnyPoints},
    /* Year */ {false, kDigits, YearCheck, ValueKind::None, Year, kTimeAndYearLength, kAnyPoints},
    /* WholeNumber */ {false, kDigits, MovesOn, ValueKind::None, None, 0, kAnyPoints},
    /* ZipCode */ {false, kDigitsAndMinus, MovesOn, ValueKind::None, None, 0, kAnyPoints},
    /* DrugQuantity */ {false, kDigitsAndPoint, MovesOn, ValueKind::Drug, None, 0, kAnyPoints},
    /* ParaphernaliaQuantity */
    {false, kDigits, MovesOn, ValueKind::Paraphernalia, None, 0, kAnyPoints},
    /* Money */ {false, kDigitsAndPoint, MovesOn, ValueKind::None, None, 0, kCents},
});

static_assert(kKeyRules.size() == static_cast<std::size_t>(BoxClass::Money) + 1);

// The boxes whose class is not the one of their column's kind.
struct NamedBox {
    int box;
    BoxClass boxClass;
};

consteval int boxOf(Section s, std::string_view column) {
    return caseform::column(s, column).field.index;
}

constexpr auto kNamedBoxes = std::to_array<NamedBox>({
    {boxOf(Section::LocationInfo, "Zip Code"), BoxClass::ZipCode},
    {boxOf(Section::DrugInfo, "Quantity"), BoxClass::DrugQuantity},
    {boxOf(Section::ParaphernaliaInfo, "Quantity"), BoxClass::ParaphernaliaQuantity},
    // Computed, and locked so that nobody types into them.
    {boxOf(Section::DrugInfo, "Value"), BoxClass::Free},
    {boxOf(Section::ParaphernaliaInfo, "Value"), BoxClass::Free},
    // A multi-line box that Enter leaves like a one-line box.
    {boxOf(Section::MissingPersonInfo, "Extra Information"), BoxClass::Free},
});

constexpr BoxClass classOfKind(const CaseColumn& c) {
    if (c.has(HiddenUnderEmptyCombo))
        return BoxClass::Free;
    switch (c.kind) {
    case Kind::Time:
        return BoxClass::Time;
    case Kind::Year:
        return BoxClass::Year;
    case Kind::LongText:
        return BoxClass::LongText;
    case Kind::Number:
        return BoxClass::WholeNumber;
    case Kind::Money:
        return BoxClass::Money;
    default:
        return BoxClass::Free;
    }
}

constexpr std::array<BoxClass, core::kText1Count> boxClasses() {
    std::array<BoxClass, core::kText1Count> r{};
    r.fill(BoxClass::Free);
    for (const SectionDef& s : kSections)
        for (const CaseColumn& c : s.columns)
            if (c.field.array == Array::Text1)
                r[c.field.index] = classOfKind(c);
    for (const NamedBox& n : kNamedBoxes)
        r[n.box] = n.boxClass;
    return r;
}

constexpr std::array<BoxClass, core::kText1Count> kBoxClasses = boxClasses();

} // namespace

BoxClass boxClassOf(int index) {
    if (index < 0 || index >= core::kText1Count)
        return BoxClass::Free;
    return kBoxClasses[index];
}

const KeyRule& keyRuleOf(BoxClass c) {
    return kKeyRules[static_cast<std::size_t>(c)];
}

} // namespace caseform
