// Everything the reference-table window does differently per table, as one table read by every
// handler of the window: the menu that opens the table and its routine name, the boxes marked
// required, the lookup pairs (a combo laid over an ID box, listing another table), the box whose
// "N / A" marks the program's own system row, the box left out of proper case, the password box,
// whether the row can only be browsed and updated (the security row), who may delete, and where
// the focus goes. A table the list does not name is a plain table: no marks, no lookups, no rules.
// The window recognises the open table by the name it was opened under (every table is opened
// under the name written here).
#pragma once

#include <span>
#include <string_view>

namespace core {
class FrmMain;
}
namespace controls {
class Menu;
}

namespace reftables {

// What an ID box under a lookup combo means to the rows that hold it, for the in-use checks of
// the table it refers to.
enum class Referral {
    AgencyOfOfficer, // an officer's agency
    Handler,         // a canine's primary handler
    Assistant,       // a canine's assistant
    ThirdOfficer,    // a canine's further officer
};

// A combo laid over an ID box: the combo lists `table`'s column `shown`, each entry carrying the
// row's ID (column 0); choosing an entry writes the ID into the box.
struct LookupPair {
    int box;
    int combo;
    std::string_view table;
    int shown;
    Referral referral;
};

// Where the focus goes when the window is activated and after "&Update".
enum class Focus {
    FirstField, // row 1's box, or the combo laid over it
    None,       // not moved
};

struct TableRules {
    std::string_view name;    // as the table is stored and opened
    std::string_view routine; // the menu command's routine name
    controls::Menu core::FrmMain::*menu = nullptr;
    std::span<const int> required{};
    std::span<const LookupPair> lookups{};
    int systemMarkBox = -1;    // a row whose box begins with "N / A" is the program's own
    int properCaseExempt = -1; // the box whose text is kept as typed when it is left
    int passwordBox = -1;      // shown masked, and locked but for its owner and the administrator
    int maskedWhenTyped = -1;  // a box masked as soon as a key is typed into it
    int flagBox = -1;          // a Yes/No box that takes only "0" and "1"
    bool browseOnly = false;   // one row: no adding, deleting or listing
    std::string_view deleteRefusal{}; // set: only the administrator deletes, others get this
    Focus focus = Focus::FirstField;

    bool isRequired(int box) const;
    // The lookup pair of a box or of a combo; nullptr for none.
    const LookupPair* lookupOfBox(int box) const;
    const LookupPair* lookupOfCombo(int combo) const;
};

inline constexpr std::string_view kOfficerTable = "TblOfficer";
inline constexpr std::string_view kCanineTable = "TblCanine";
inline constexpr std::string_view kSecurityTable = "TblSecurity";

// The twenty reference tables and the security table, in the order of the menus.
std::span<const TableRules> allTables();
// The rules of the table opened under this name; the plain rules for any other name.
const TableRules& rulesFor(std::string_view table);

// Whether a box whose label reads `caption` holds a date: the caption, in any letter case, begins
// or ends with "DATE", or is "DOB" or "CHECKED OUT WHEN".
bool isDateCaption(std::string_view caption);

// The system row's mark, at the start of a box.
inline constexpr std::string_view kSystemMark = "N / A";

} // namespace reftables
