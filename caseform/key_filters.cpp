// The text boxes' key handler: see key_filters.h. What a box takes, and what Enter does there,
// is its class's rule (box_classes.h). A paste offers its characters here one by one; the
// add-mode refusal shows its message once for a whole paste.
#include "caseform/key_filters.h"

#include "caseform/box_classes.h"
#include "caseform/command_bar.h"
#include "caseform/lookup_combos.h"
#include "caseform/text_checks.h"
#include "caseform/value_recalculation.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <string>
#include <string_view>

namespace caseform {

namespace {

// The tab offers "&Add", which can be pressed, and no stored row can be updated: nothing may be
// typed before "&Add" is pressed.
bool addModeGuardHolds(core::FrmMain& main) {
    return main.CmdRecords(core::kAddSaveButton).caption() == kAddCaption &&
           main.CmdRecords(core::kAddSaveButton).enabled() &&
           !main.CmdRecords(core::kUpdateButton).enabled();
}

// Whether a text holds one point at most, with at most `maxDecimals` digits after it.
bool withinDecimals(std::string_view text, int maxDecimals) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ||
           (text.find('.', point + 1) == std::string_view::npos &&
            text.size() - point - 1 <= static_cast<std::size_t>(maxDecimals));
}

// The box's text once `key` has replaced its selection.
std::string textAfter(const controls::TextBox& box, int key) {
    const std::string& text = box.text();
    return controls::utf8::slice(text, 0, box.selStart()) + controls::utf8::encode(key) +
           controls::utf8::slice(text, box.selStart() + box.selLength(),
                                 controls::utf8::length(text));
}

// Whether the rule takes a character other than Enter into the box as it is now.
bool takes(const KeyRule& rule, const controls::TextBox& box, int key) {
    if (key == controls::kAsciiBackspace)
        return true;
    if (!rule.everyKey &&
        (key > 127 || rule.taken.find(static_cast<char>(key)) == std::string_view::npos))
        return false;
    if (rule.maxDecimals != kAnyPoints && !withinDecimals(textAfter(box, key), rule.maxDecimals))
        return false;
    return rule.maxChars == 0 ||
           controls::utf8::length(box.text()) - box.selLength() < rule.maxChars;
}

void moveOn(core::Procedure& p, core::FrmMain& main) {
    p.step([&] { main.screen().sendKeys("{Tab}", true); });
}

} // namespace

void Text1_KeyPress(core::FrmMain& main, int Index, int& KeyAscii) {
    core::Procedure p(main.program(), "FrmMainText1_Keypress", core::Tail::Standard);
    controls::TextBox& box = main.Text1(Index);
    if (p.test([&] { return addModeGuardHolds(main); })) {
        if (box.pasteIndex() <= 0)
            p.step([&] {
                main.screen().msgBox(kSelectAddModeText, controls::vbInformation,
                                     kSelectAddModeTitle);
            });
        KeyAscii = 0;
        return;
    }
    const KeyRule& rule = keyRuleOf(Index);
    if (KeyAscii == controls::kAsciiEnter) {
        KeyAscii = 0;
        switch (rule.enter) {
        case EnterKey::NewLine:
            p.step([&] { main.screen().sendKeys("^~", false); });
            return;
        case EnterKey::YearCheck: {
            const std::string year = p.value([&] { return box.text(); }, std::string());
            const int length = controls::utf8::length(year);
            if (length != 0 && length != kTimeAndYearLength) {
                p.step([&] {
                    main.screen().msgBox(kInvalidYearText, controls::vbCritical, kInvalidYearTitle);
                });
                return;
            }
            moveOn(p, main);
            break;
        }
        case EnterKey::MovesOn:
            moveOn(p, main);
            break;
        }
    } else if (takes(rule, box, KeyAscii)) {
        return;
    } else {
        KeyAscii = 0;
    }
    if (rule.recomputes != ValueKind::None)
        Value_Recalculation(p, main, rule.recomputes);
}

} // namespace caseform
