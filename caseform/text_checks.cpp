// The text boxes' leave handler: see text_checks.h. What a box checks comes from its class
// (box_classes.h); a date box is known by its caption at the moment it is left, and is not
// checked while the calendar is shown, so that it may stay unfinished while a date is picked.
#include "caseform/text_checks.h"

#include "caseform/box_classes.h"
#include "caseform/long_text_focus.h"
#include "caseform/value_recalculation.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"

#include <optional>
#include <string>

namespace caseform {

namespace {

constexpr std::string_view kDateCaption = "DATE";
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

void refuse(core::Procedure& p, core::FrmMain& main, controls::TextBox& box, const char* text,
            const char* title) {
    p.step([&] { main.screen().msgBox(text, controls::vbCritical, title); });
    p.step([&] { box.setText(""); });
}

// The date check: a valid date is written "mm/dd/yyyy" and the handler goes on; anything else
// ends it, refused unless the box is empty.
bool checkDate(core::Procedure& p, core::FrmMain& main, controls::TextBox& box) {
    const std::string text = p.value([&] { return box.text(); }, std::string());
    const std::optional<runtime::Date> date = runtime::parseDate(text);
    if (!date) {
        if (!text.empty())
            refuse(p, main, box, kInvalidDateText, kInvalidDateTitle);
        return false;
    }
    return p.step([&] { box.setText(runtime::formatDate(*date)); });
}

// A time is four characters: hours 00 to 23 in the first two, minutes 00 to 59 in the last two.
// A longer one is refused like a shorter one, so that no time of more than four characters
// reaches its column.
void checkTime(core::Procedure& p, core::FrmMain& main, controls::TextBox& box) {
    const std::string text = p.value([&] { return box.text(); }, std::string());
    const int length = controls::utf8::length(text);
    if (length != kTimeAndYearLength) {
        refuse(p, main, box, kTimeDigitsText, kTimeDigitsTitle);
        return;
    }
    const double hours = runtime::leadingNumber(controls::utf8::slice(text, 0, 2));
    const double minutes = runtime::leadingNumber(controls::utf8::slice(text, length - 2, 2));
    if (hours > kLastHour || minutes > kLastMinute)
        refuse(p, main, box, kTimeValueText, kTimeValueTitle);
}

// Only the length of a year is checked; an empty year box passes.
void checkYear(core::Procedure& p, core::FrmMain& main, controls::TextBox& box) {
    const std::string text = p.value([&] { return box.text(); }, std::string());
    if (!text.empty() && controls::utf8::length(text) != kTimeAndYearLength)
        refuse(p, main, box, kInvalidYearText, kInvalidYearTitle);
}

} // namespace

bool isDateBox(core::Procedure& p, core::FrmMain& main, int Index) {
    return p.test([&] {
        const std::string caption = controls::utf8::slice(main.Label1(Index).caption(), 0, 4);
        return runtime::ucase(caption) == kDateCaption;
    });
}

void Text1_LostFocus(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "FrmMain_Text1_LostFocus", core::Tail::Standard);
    giveBackOnLeaving(p, main, Index);
    controls::TextBox& box = main.Text1(Index);
    if (isDateBox(p, main, Index) && p.test([&] { return !main.Calendar1.visible(); }) &&
        !checkDate(p, main, box))
        return;
    if (p.left())
        return;
    const KeyRule& rule = keyRuleOf(Index);
    switch (rule.leave) {
    case LeaveCheck::Time:
        checkTime(p, main, box);
        return;
    case LeaveCheck::Year:
        checkYear(p, main, box);
        return;
    case LeaveCheck::None:
        break;
    }
    if (rule.recomputes != ValueKind::None)
        Value_Recalculation(p, main, rule.recomputes);
}

} // namespace caseform
