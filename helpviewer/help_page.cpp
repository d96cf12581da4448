// The program's help page: a short guide to the windows and menus a user meets.
#include "help_page.h"

namespace helpviewer {

// Returns the help as HTML rich text for a Qt view. Nothing here ties the menu, tab and button
// names in it to the widgets that carry them, so renaming one in the interface leaves this text
// stale with no build error. The roles it describes are only stated in the text and are not
// enforced by this code.
QString helpPage() {
    // The raw string literal lets the HTML's quotes and angle brackets stand without escapes.
    // QStringLiteral builds the QString from the literal when compiling. The text begins with the
    // newline that follows the opening delimiter.
    return QStringLiteral(R"(
<h1>Trelmor Help</h1>
<p>Trelmor keeps the activity reports of a police canine unit: one case per activity of one
canine, with its sections, the reference tables they use, a search with a hit/miss ratio, and
printed reports and charts.</p>

<h2>Logging on</h2>
<p>When the program starts, the log-on frame asks for an officer, a canine and a password.</p>
<ul>
<li><b>Viewer</b>: choose a canine without an officer. Cases can be opened, searched and
printed, not changed.</li>
<li><b>Handler</b>: choose yourself as the canine's handler or assistant and type your own
password. Cases can be added, updated and deleted.</li>
<li><b>Administrator</b>: the reference tables, the security table and the database
maintenance are available.</li>
</ul>
<p><b>File, Choose Canine</b> logs off and returns to the log-on frame.</p>

<h2>The case form</h2>
<p>A case is entered on ten tabs: Main, Vehicle, Suspect, Conditions, Drugs, Narrative,
Missing Person, Paraphernalia, Currency and Confiscation. Yellow fields are required. The
buttons below the tabs add, save, update, delete and move through the rows of the tab shown.
Start a new case on the Main tab; its other sections can be added once it has been saved.</p>

<h2>Search</h2>
<p><b>Search, Clear All Search Fields</b> turns the case form into search criteria;
<b>Search Now</b> lists the current canine's cases that match. The hit/miss ratio is computed
over the cases found.</p>

<h2>Reports and charts</h2>
<p>The Reports and Charts menus print the case shown, the activity report over a date range
and the summary charts.</p>

<h2>The database</h2>
<p>All data is kept in one database file in the program's folder. <b>File, Back up
Database</b> and the <b>Utilities</b> menu back up, compact and repair it (administrator
only). The file is
compacted each time the program ends.</p>

<h2>Leaving the program</h2>
<p><b>File, Exit</b> or closing the main window ends the program. Anything not yet saved is
lost.</p>
)");
}

} // namespace helpviewer
