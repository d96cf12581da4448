// The classes of the case form's text boxes Text1 0..59 and what each class does with a key,
// with Enter and on leaving. A box's class follows from the kind of the column it shows in the
// case store's table (a time, a year, a long text, a number or an amount of money typed by the
// user), with the few boxes that the form treats otherwise named by their columns: the zip code,
// the two quantities that recompute a value, the computed values, the extra information that
// moves on like a one-line box. The key handler and the leave handler read these tables and nothing else.
#pragma once

#include <string_view>

namespace caseform {

enum class BoxClass {
    Free,                  // every key
    LongText,              // every key; Enter starts a new line
    Time,                  // four digits, hours and minutes, checked on leaving
    Year,                  // four digits, checked by Enter and on leaving
    WholeNumber,           // digits
    ZipCode,               // digits and the minus sign
    DrugQuantity,          // digits and the point; recomputes the drug's value
    ParaphernaliaQuantity, // digits; recomputes the paraphernalia's value
    Money,                 // digits and one point with at most two digits after it
};

// What Enter does in a box.
enum class EnterKey {
    MovesOn,   // a Tab keystroke, waited for
    NewLine,   // a Ctrl+Enter keystroke, queued
    YearCheck, // moves on only from four characters or none
};

// The value a box recomputes (after Enter, after a refused key and on leaving).
enum class ValueKind { None, Drug, Paraphernalia };

// What a box checks when it is left, besides the date check that goes by its caption.
enum class LeaveCheck { None, Time, Year };

struct KeyRule {
    bool everyKey;          // every key but Enter is taken
    std::string_view taken; // else: the characters taken besides Backspace
    EnterKey enter;
    ValueKind recomputes;
    LeaveCheck leave;
    // The most characters typing or pasting may leave in the box, whatever its MaxLength; 0 for
    // no limit of the class's own.
    int maxChars;
    // The most digits typing or pasting may leave after the box's one point; kAnyPoints for
    // points without a rule of the class's own.
    int maxDecimals;
};

inline constexpr int kAnyPoints = -1;

inline constexpr int kTimeAndYearLength = 4;

// The class of Text1(index); Free for an index outside 0..59.
BoxClass boxClassOf(int index);
const KeyRule& keyRuleOf(BoxClass c);
inline const KeyRule& keyRuleOf(int index) {
    return keyRuleOf(boxClassOf(index));
}

} // namespace caseform
