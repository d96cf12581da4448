// CmdRecordControls_Click: see record_commands.h. Save_Table_Record writes boxes 1 to the last
// into the row by each column's type: Yes/No and numbers as the number the text begins with,
// texts as typed; every value is checked against its column before anything is written.
#include "reftables/record_commands.h"

#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"
#include "reftables/click.h"
#include "reftables/messages.h"
#include "reftables/reftables_state.h"
#include "reftables/row_display.h"
#include "reftables/window_state.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace reftables {

namespace {

// Only Add is ever tested for, so every mode that is not Add takes the update path in
// Save_Table_Record.
enum class Mode { Add = 4, Update = 5 };

// The counter reads kCountPrefix followed by the record set's count, so a table of 12 rows shows
// the prefix and then "12".
void refreshCounter(Click& c) {
    c.p.step([&] {
        c.w.TxtRecCount.setText(kCountPrefix +
                                std::to_string(c.w.program().startUp.Rs.recordCount()));
    });
}

void message(Click& c, const std::string& text, int flags, const char* title) {
    c.p.step([&] { c.w.screen().msgBox(text, flags, title); });
}

// The value is rounded before the range test, so 255.4 fits a Byte and 255.5, which rounds to 256,
// does not. NaN and infinities never fit.
bool inRange(double v, double low, double high) {
    return std::isfinite(v) && std::round(v) >= low && std::round(v) <= high;
}

// What a box gives a column of its type: a value to store (in `out`), nothing (currency, binary
// and GUID columns take nothing from a box), or a refusal when the column cannot hold it.
enum class Fit { Stored, Skipped, Refused };

// Every numeric kind is read from the number the text begins with. A Boolean stores true for any
// nonzero number, so "0" gives false and "1" gives true. For Integer, "40000" is refused because
// it lies past 32767.
Fit storedValue(const dao::Field& f, const std::string& text, dao::Value& out) {
    using dao::FieldType;
    const double n = runtime::leadingNumber(text);
    bool fits = true;
    switch (f.type()) {
    case FieldType::Boolean:
        out = n != 0;
        return Fit::Stored;
    case FieldType::Byte:
        fits = inRange(n, 0, 255);
        break;
    case FieldType::Integer:
        fits = inRange(n, -32768, 32767);
        break;
    case FieldType::Long:
        fits = inRange(n, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
        break;
    case FieldType::Single:
        // Single is checked only for magnitude against the largest float, without rounding, so
        // fractions are kept.
        fits = std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max();
        break;
    case FieldType::Double:
        fits = std::isfinite(n);
        break;
    case FieldType::Text:
        // A size of 0 sets no limit. Otherwise the length is counted by controls::utf8::length and
        // compared with the column's size.
        if (f.size() > 0 && controls::utf8::length(text) > f.size())
            return Fit::Refused;
        out = text;
        return Fit::Stored;
    // Date and Memo text is stored as typed. Whether a date parses is checked by valuesFit from
    // the box's caption, not here.
    case FieldType::Date:
    case FieldType::Memo:
        out = text;
        return Fit::Stored;
    // Column types not listed above leave the column untouched, and this counts as a pass in
    // valuesFit.
    default:
        return Fit::Skipped;
    }
    if (!fits)
        return Fit::Refused;
    out = n;
    return Fit::Stored;
}

// Checks every box against its column before a save: a date box holds a date or nothing, and
// every value fits its column. The first box that fails is named in a message.
bool valuesFit(Click& c) {
    core::Program& program = c.w.program();
    dao::Recordset& rs = program.startUp.Rs;
    const int columns = columnCount(program);
    // Box 0 is never checked, because it holds the row's key.
    for (int i = 1; i < columns; ++i) {
        const std::string text = c.w.TxtTable(i).text();
        const std::string caption = c.w.LblTable(i).caption();
        // The date test runs before the fit test, so a bad date box reports the date message
        // rather than the invalid-value one.
        if (isDateCaption(caption) && !text.empty() && !runtime::parseDate(text)) {
            message(c, kInvalidDateText, controls::vbCritical, kInvalidDateTitle);
            return false;
        }
        const bool fits = c.p.value(
            [&] {
                // The value is built only to learn whether it is refused, and is then discarded;
                // nothing is written here.
                dao::Value v;
                return storedValue(rs.fields(i), text, v) != Fit::Refused;
            },
            false);
        // If the probe itself failed, the procedure has been left and the check ends without its
        // own message.
        if (c.p.left())
            return false;
        if (!fits) {
            message(c, kInvalidValueText + caption + ".", controls::vbCritical, kInvalidValueTitle);
            return false;
        }
    }
    return true;
}

// A box counts as required exactly when its back colour is yellow. The loop covers every layout
// row, and it stops at the first empty required box with a message.
bool Check_Required_Table_Fields(core::FrmTables& w) {
    core::Procedure p(w.program(), "Check_Required_Table_Fields", core::Tail::Standard);
    for (int i = 1; i < core::tables_layout::kRows; ++i) {
        const bool missing = p.value(
            [&] {
                return w.TxtTable(i).backColor() == controls::kYellow &&
                       w.TxtTable(i).text().empty();
            },
            false);
        if (missing) {
            p.step([&] {
                w.screen().msgBox(kMissingRequiredText, controls::vbCritical + controls::vbOKOnly,
                                  kMissingRequiredTitle);
            });
            return false;
        }
    }
    return !p.left();
}

// The warning never blocks the save. It needs the officer table, a password box within the column
// count and an empty password.
void passwordWarning(Click& c) {
    const TableRules& rules = openRules(c.w);
    if (rules.name == kOfficerTable && rules.passwordBox < columnCount(c.w.program()) &&
        c.p.test([&] { return c.w.TxtTable(rules.passwordBox).text().empty(); }))
        message(c, kPasswordRecommendedText, controls::vbCritical, kPasswordRecommendedTitle);
}

// Writes the boxes into a new row (Add) or into the row shown (Update), the columns that `writes`
// names; a write the database refuses leaves nothing pending. Answers whether the row was stored.
bool Save_Table_Record(Click& c, Mode mode, const std::function<bool(int)>& writes) {
    core::Program& program = c.w.program();
    dao::Recordset& rs = program.startUp.Rs;
    const int columns = columnCount(program);
    if (mode == Mode::Add) {
        c.p.step([&] { rs.addNew(); });
    } else {
        // With no shown key the seek goes to 0. The counter is reset to 0 so that a failure during
        // the seek or edit points the failure handler at box 0.
        const std::optional<std::int32_t> key = shownKey(c.w);
        c.counter = 0;
        c.p.step([&] { rs.setIndex("PrimaryKey"); });
        c.p.step([&] { rs.seek("=", key.value_or(0)); });
        c.p.step([&] { rs.edit(); });
    }
    for (int i = 1; i < columns && !c.p.left(); ++i) {
        // The counter names the box being written, so the procedure's not-indexed handler disables
        // that box and its label.
        c.counter = i;
        if (!writes(i))
            continue;
        c.p.step([&] {
            dao::Value v;
            // Skipped values leave their column as it was. Refused values cannot reach here,
            // because valuesFit ran first in every caller shown.
            if (storedValue(rs.fields(i), c.w.TxtTable(i).text(), v) == Fit::Stored)
                rs.fields(i).setValue(v);
        });
    }
    c.p.step([&] { rs.update(); });
    // A refused update would otherwise leave the add or edit pending on the shared record set.
    // Cancelling it lets the next save start cleanly, and an error from the cancel itself is
    // ignored.
    if (c.p.left()) {
        try {
            if (rs.editMode() != dao::EditMode::None)
                rs.cancelUpdate();
        } catch (const runtime::Error&) {
        }
        return false;
    }
    // Moving onto the last modified row makes the stored row current, so a following Fill_Form
    // shows it.
    c.p.step([&] { rs.setBookmark(rs.lastModified()); });
    refreshCounter(c);
    if (mode == Mode::Add)
        message(c, kAddedText, controls::vbInformation, kAddedTitle);
    else
        message(c, kUpdatedText, controls::vbInformation, kUpdatedTitle);
    return !c.p.left();
}

// The ID boxes under the lookup combos leave the tab sequence (the combos stand in for them).
void takeIdBoxTabStops(Click& c) {
    for (const LookupPair& l : openRules(c.w).lookups)
        c.p.step([&] { c.w.TxtTable(l.box).setTabStop(false); });
}

void focusFirstField(Click& c) {
    // When box 1 lies under a lookup combo, focus goes to the combo, because the box has just lost
    // its tab stop.
    if (const LookupPair* l = openRules(c.w).lookupOfBox(1))
        c.p.step([&] { c.w.Combo1(l->combo).setFocus(); });
    else
        c.p.step([&] { c.w.TxtTable(1).setFocus(); });
}

// Ends the adding of a new row before a stored row is shown.
void endAdding(Click& c) {
    // This does nothing unless a new row is being added. Otherwise the caption goes back to the
    // add caption and the boxes are cleared before the move refills them.
    if (!adding(c.w))
        return;
    c.p.step([&] { c.w.CmdRecordControls(kAddSave).setCaption(kAddCaption); });
    c.p.step([&] { Clear_Form(c.w); });
}

// Buttons 0 to 3. Answers false when the branch refreshed the counter itself.
bool move(Click& c, int Index) {
    dao::Recordset& rs = c.w.program().startUp.Rs;
    endAdding(c);
    switch (Index) {
    // Each move ends the adding first, so a later click on the add/save button cannot store the
    // row just shown as a new one.
    case kFirst:
        c.p.step([&] { rs.moveFirst(); });
        break;
    case kPrevious:
        c.p.step([&] { rs.movePrevious(); });
        // Past the first row the window steps back onto it, fills the form, shows the message and
        // refreshes the counter itself. It then returns false so the click does not refresh the
        // counter a second time.
        if (c.p.test([&] { return rs.bof(); })) {
            c.p.step([&] { rs.moveFirst(); });
            c.p.step([&] { Fill_Form(c.w); });
            message(c, kBeginningText, controls::vbOKOnly, kBeginningTitle);
            refreshCounter(c);
            return false;
        }
        break;
    case kNext:
        c.p.step([&] { rs.moveNext(); });
        if (c.p.test([&] { return rs.eof(); })) {
            c.p.step([&] { rs.moveLast(); });
            c.p.step([&] { Fill_Form(c.w); });
            message(c, kEndText, controls::vbOKOnly, kEndTitle);
            refreshCounter(c);
            return false;
        }
        break;
    // Every index not matched above, in practice kLast, moves to the last row.
    default:
        c.p.step([&] { rs.moveLast(); });
        break;
    }
    c.p.step([&] { Fill_Form(c.w); });
    return true;
}

void add(Click& c) {
    // Turning the caption to the save caption is what makes the next click on this button save
    // instead of add.
    c.p.step([&] { c.w.CmdRecordControls(kAddSave).setCaption(kSaveCaption); });
    for (int k = 0; k < core::tables_layout::kCombos; ++k)
        c.counter = k, c.p.step([&] { c.w.Combo1(k).setText(""); });
    for (int b : {kUpdate, kDelete, kList})
        c.counter = b, c.p.step([&] { c.w.CmdRecordControls(b).setEnabled(false); });
    c.p.step([&] { Clear_Form(c.w); });
    // A new officer's password is typed by whoever adds him.
    const TableRules& rules = openRules(c.w);
    // The password box of a new row is unlocked for whoever adds it. Fill_Form locks it again by
    // role when a stored row is shown.
    if (rules.passwordBox >= 0 && rules.passwordBox < columnCount(c.w.program()))
        c.p.step([&] { c.w.TxtTable(rules.passwordBox).setLocked(false); });
    takeIdBoxTabStops(c);
    focusFirstField(c);
}

void save(Click& c) {
    // The required check runs under its own procedure and gives false if that procedure fails.
    // Leaving here keeps the save caption, so the row can be corrected and saved again.
    if (!c.p.value([&] { return Check_Required_Table_Fields(c.w); }, false) || !valuesFit(c)) {
        c.p.leave();
        return;
    }
    passwordWarning(c);
    // A refused write leaves before the caption is restored, so the window is still adding.
    if (!Save_Table_Record(c, Mode::Add, [](int) { return true; })) {
        c.p.leave();
        return;
    }
    for (int b : {kUpdate, kDelete, kList})
        c.p.step([&] { c.w.CmdRecordControls(b).setEnabled(true); });
    c.p.step([&] { c.w.CmdRecordControls(kAddSave).setCaption(kAddCaption); });
    // The form is cleared and then filled from the record set, which Save_Table_Record left on the
    // row just stored.
    c.p.step([&] { Clear_Form(c.w); });
    c.p.step([&] { Fill_Form(c.w); });
    takeIdBoxTabStops(c);
    focusFirstField(c);
}

// Whether the stored row shown carries the system row's mark in its marked column.
bool storedSystemRow(Click& c, std::int32_t key) {
    // No system-mark box, or one outside the open table's columns, means no row is a system row.
    const TableRules& rules = openRules(c.w);
    if (rules.systemMarkBox < 0 || rules.systemMarkBox >= columnCount(c.w.program()))
        return false;
    dao::Recordset& rs = c.w.program().startUp.Rs;
    c.p.step([&] { rs.setIndex("PrimaryKey"); });
    c.p.step([&] { rs.seek("=", key); });
    return c.p.value(
        [&] {
            // The mark is read from the stored row, not from the box. A key that is not found
            // counts as not a system row.
            return !rs.noMatch() &&
                   hasSystemMark(valueText(rs.fields(rules.systemMarkBox).value()));
        },
        false);
}

// Whether every box but the password box shows what the stored row holds.
bool onlyPasswordTyped(Click& c, std::int32_t key, int passwordBox) {
    dao::Recordset& rs = c.w.program().startUp.Rs;
    const int columns = columnCount(c.w.program());
    c.p.step([&] { rs.setIndex("PrimaryKey"); });
    c.p.step([&] { rs.seek("=", key); });
    return c.p.value(
        [&] {
            if (rs.noMatch())
                return false;
            for (int i = 1; i < columns; ++i)
                if (i != passwordBox && valueText(rs.fields(i).value()) != c.w.TxtTable(i).text())
                    return false;
            return true;
        },
        false);
}

// The checks run in a fixed order: shown key, password warning, required boxes and value fit,
// system row, then the non-administrator rules. Each refusal shows its message and leaves before
// anything is written.
void update(Click& c) {
    core::Program& program = c.w.program();
    const TableRules& rules = openRules(c.w);
    const std::optional<std::int32_t> key = shownKey(c.w);
    if (!key) {
        message(c, kNoRowText, controls::vbInformation, kNoRowTitle);
        c.p.leave();
        return;
    }
    passwordWarning(c);
    if (!c.p.value([&] { return Check_Required_Table_Fields(c.w); }, false) || !valuesFit(c)) {
        c.p.leave();
        return;
    }
    if (storedSystemRow(c, *key)) {
        message(c, kEditNotAllowedText, controls::vbInformation, kEditNotAllowedTitle);
        c.p.leave();
        return;
    }
    std::function<bool(int)> writes = [](int) { return true; };
    if (!isAdministrator(program)) {
        const std::int32_t own = program.session.LoggedOnOfficerID;
        // A row is the user's own only if the table has a password box, an officer is logged on
        // with a nonzero ID, and that ID equals the shown key.
        const bool ownRow =
            rules.passwordBox >= 0 && own != 0 && own == *key && program.session.OfficerLoggedOn;
        // A new password alone on one's own row skips the update guard and writes only the
        // password column. Any other edit of one's own row goes through the guard and also writes
        // the password.
        if (ownRow && onlyPasswordTyped(c, *key, rules.passwordBox)) {
            // His own password, and nothing else of his row.
            writes = [box = rules.passwordBox](int i) { return i == box; };
        } else {
            // The update guard stops the save for a non-administrator when any guarded referrer
            // still holds this key.
            if (!Check_Master_Update(c, *key)) {
                c.p.leave();
                return;
            }
            // Another officer's password is never stored by a handler.
            if (rules.passwordBox >= 0 && !ownRow)
                writes = [box = rules.passwordBox](int i) { return i != box; };
        }
    }
    if (!Save_Table_Record(c, Mode::Update, writes)) {
        c.p.leave();
        return;
    }
    takeIdBoxTabStops(c);
    if (rules.focus == Focus::FirstField)
        focusFirstField(c);
}

} // namespace

// Every command runs under one procedure. Its not-indexed handler disables the box and label at
// c.counter, which the writing loops set before each step.
void CmdRecordControls_Click(core::FrmTables& w, int Index) {
    core::Procedure p(w.program(), "CmdRecordControls", core::Tail::RequiredField);
    Click c{p, w};
    p.onNotIndexed([&] {
        w.TxtTable(c.counter).setEnabled(false);
        w.LblTable(c.counter).setEnabled(false);
    });
    switch (Index) {
    case kFirst:
    case kPrevious:
    case kNext:
    case kLast:
        if (!move(c, Index))
            return;
        break;
    case kAddSave:
        if (adding(w))
            save(c);
        else
            add(c);
        break;
    case kUpdate:
        update(c);
        break;
    case kDelete:
        deleteShownRow(c);
        break;
    case kList:
        Fill_Grid(c);
        break;
    // "&Close" hides the window only if the close step left the procedure standing, and it returns
    // without refreshing the counter.
    case kClose:
        closeStep(c);
        if (!p.left())
            p.step([&] { w.hide(); });
        return;
    default:
        return;
    }
    // Commands that failed part way leave the counter as it was.
    if (!p.left())
        refreshCounter(c);
}

} // namespace reftables
