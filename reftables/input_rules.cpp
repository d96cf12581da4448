// The boxes' key and leave rules: see input_rules.h. The system row's key rule holds while a
// stored row is shown; while a new row is being added every box takes typing.
#include "reftables/input_rules.h"

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/keys.h"
#include "platform/runtime/dates.h"
#include "reftables/messages.h"
#include "reftables/window_state.h"

namespace reftables {

namespace {

bool isDateBox(core::FrmTables& w, int Index) {
    return isDateCaption(w.LblTable(Index).caption());
}

// Refuses a key with a message; the key is cancelled.
void refuse(core::Procedure& p, core::FrmTables& w, int& KeyAscii, const char* text,
            const char* title) {
    // The message runs as a step, but the key is cancelled after it whatever that step's outcome.
    p.step([&] { w.screen().msgBox(text, controls::vbInformation, title); });
    KeyAscii = 0;
}

} // namespace

// Works byte by byte on ASCII letters only, clearing or setting the case bit. A letter after an
// apostrophe, hyphen or digit counts as inside a word, so "o'NEIL 3RD" becomes "O'neil 3rd".
std::string properCase(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter)
            c = start ? static_cast<char>(c & ~0x20) : static_cast<char>(c | 0x20);
        start =
            c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
    }
    return out;
}

void TxtTable_Keypress(core::FrmTables& w, int Index, int& KeyAscii) {
    core::Procedure p(w.program(), "TxtTable_Keypress", core::Tail::Standard);
    const TableRules& rules = openRules(w);

    // This check comes first, so the security flag box refuses any key but 0, 1 and backspace even
    // before the system-row and add checks.
    if (Index == rules.flagBox && KeyAscii != '0' && KeyAscii != '1' &&
        KeyAscii != controls::kAsciiBackspace) {
        refuse(p, w, KeyAscii, kSecurityFlagText, kSecurityFlagTitle);
        return;
    }
    if (rules.systemMarkBox >= 0 && !adding(w) &&
        p.test([&] { return hasSystemMark(w.TxtTable(rules.systemMarkBox).text()); })) {
        refuse(p, w, KeyAscii, kEditNotAllowedText, kEditNotAllowedTitle);
        return;
    }
    if (rules.maskedWhenTyped >= 0) {
        // Typing in the masked box masks it with asterisks. Typing in any other box, on a table
        // with a password box, clears the mask of the box typed in.
        if (Index == rules.maskedWhenTyped)
            p.step([&] { w.TxtTable(Index).setPasswordChar("*"); });
        else if (rules.passwordBox >= 0)
            p.step([&] { w.TxtTable(Index).setPasswordChar(""); });
    }
    // An empty box 0 while not adding means no row is shown.
    if (!adding(w) && p.test([&] { return w.TxtTable(0).text().empty(); })) {
        refuse(p, w, KeyAscii, kClickAddText, kClickAddTitle);
        return;
    }
    if (KeyAscii != controls::kAsciiEnter)
        return;

    controls::TextBox& box = w.TxtTable(Index);
    if (p.test([&] { return isDateBox(w, Index); })) {
        const std::optional<runtime::Date> date = runtime::parseDate(box.text());
        // An unreadable non-empty date is cleared, and the method returns before the Tab and
        // before cancelling the key. An empty box passes on.
        if (!date && !box.text().empty()) {
            p.step([&] {
                w.screen().msgBox(kInvalidDateText, controls::vbCritical, kInvalidDateTitle);
            });
            p.step([&] { box.setText(""); });
            return;
        }
        if (date)
            p.step([&] { box.setText(runtime::formatDate(*date)); });
    }
    // Tab moves the focus on; zeroing the key keeps the Enter itself out of the box.
    p.step([&] { w.screen().sendKeys("{Tab}", true); });
    KeyAscii = 0;
}

void TxtTable_LostFocus(core::FrmTables& w, int Index) {
    core::Procedure p(w.program(), "TxtTable_LostFocus", core::Tail::Standard);
    controls::TextBox& box = w.TxtTable(Index);
    // Every box but the table's exempt one is proper-cased, and its text is written back only when
    // the casing changed it.
    if (Index != openRules(w).properCaseExempt)
        p.step([&] {
            const std::string cased = properCase(box.text());
            if (cased != box.text())
                box.setText(cased);
        });
    if (!p.test([&] { return isDateBox(w, Index); }))
        return;
    const std::optional<runtime::Date> date = runtime::parseDate(box.text());
    if (date) {
        p.step([&] { box.setText(runtime::formatDate(*date)); });
        return;
    }
    // A box left for the calendar, or left empty, gets no message; the calendar's double-click
    // writes its date later.
    if (w.Calendar1.visible() || box.text().empty())
        return;
    p.step([&] { w.screen().msgBox(kInvalidDateText, controls::vbCritical, kInvalidDateTitle); });
    p.step([&] { box.setText(""); });
}

} // namespace reftables
