// Reading a report run's data: see report_data.h. Every read is one set query (a table joined
// with the CAD numbers handed over), never one query per case; the reads of a run share one
// read transaction, so they see the file as it stood when the run began.
#include "reportapp/report_data.h"

#include "reportapp/case_columns.h"

#include "db/schema.h"
#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sqlite3.h>
#include <tuple>

namespace reportapp {

namespace {

// A row's columns read as texts, numbers or IDs.
struct Row {
    // Holds only a reference to the statement, so its values are valid only while that statement
    // stays on the current row.
    const dao::Statement& st;
    // NULL reads as empty text, so a missing value and an empty string print the same.
    std::string text(int i) const { return st.columnIsNull(i) ? std::string() : st.columnText(i); }
    // Reads through SQLite's own conversion: NULL gives 0.0, and numeric text is converted.
    double real(int i) const { return sqlite3_column_double(st.handle(), i); }
    // Tells a missing reference (nullopt) apart from an ID of 0.
    std::optional<std::int64_t> id(int i) const {
        if (st.columnIsNull(i))
            return std::nullopt;
        return st.columnInt64(i);
    }
};

// A whole row of a case section (wholeRows), its columns named as the model names them.
template <db::Section S> struct SectionRow {
    const dao::Statement& st;
    ReferenceNames& names;
    using Column = ColumnOf<S>;

    // Each accessor reads by the column's position in wholeRows, so a model column name that the
    // section lacks is caught by ColumnOf rather than by the query.
    std::string text(Column c) const { return Row{st}.text(c.position); }
    double real(Column c) const { return Row{st}.real(c.position); }
    std::optional<std::int64_t> id(Column c) const { return Row{st}.id(c.position); }
    // Only the exact text "1" counts as ticked.
    bool ticked(Column c) const { return text(c) == "1"; }
    // The name of the reference row an ID column refers to, in the reference table's column
    // `nameColumn`.
    std::string name(Column c, std::string_view nameColumn) const;
};

// Runs `sql` without parameters and calls `f` once for each result row, in the order the query
// gives.
template <class F> void each(dao::Connection& c, const std::string& sql, F&& f) {
    dao::Statement st(c.handle(), sql);
    while (st.step())
        f(Row{st});
}

// Same as each(), with `key` bound as ?1.
template <class F>
void eachBound(dao::Connection& c, const std::string& sql, std::int64_t key, F&& f) {
    dao::Statement st(c.handle(), sql);
    st.bindInt64(1, key);
    while (st.step())
        f(Row{st});
}

bool ticked(const std::string& flag) {
    return flag == "1";
}

// CaseDay(date): the day number of a case's date text as the reports read dates; Null for a
// text that is no date. The common "mm/dd/yyyy" is read without the general parser.
void caseDay(sqlite3_context* context, int, sqlite3_value** argv) {
    // SQL NULL gives a null pointer here, and the result is NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    // The length is taken from sqlite3_value_bytes, not from a terminating zero.
    const std::string_view s(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0])));
    std::optional<runtime::Date> day;
    const auto digit = [&](std::size_t i) { return s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1; };
    // Fast path for exactly ten characters with slashes at 2 and 5 and digits elsewhere. Example:
    // "03/07/2021" gives month 3, day 7, year 2021.
    if (s.size() == 10 && s[2] == '/' && s[5] == '/' &&
        std::ranges::all_of(std::array{0, 1, 3, 4, 6, 7, 8, 9},
                            [&](int i) { return digit(static_cast<std::size_t>(i)) >= 0; })) {
        const int month = digit(0) * 10 + digit(1), dayOfMonth = digit(3) * 10 + digit(4);
        const int year = digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9);
        // A text of this shape that names no real day, such as "02/30/2021", gives NULL and does
        // not go to the general parser.
        if (runtime::isValidDate(year, month, dayOfMonth))
            day = runtime::Date{year, month, dayOfMonth};
    } else {
        // Any other shape goes to runtime::parseDate.
        day = runtime::parseDate(s);
    }
    // Returns a day number, so the range test in SQL compares integers rather than date texts.
    if (day)
        sqlite3_result_int64(context, runtime::dayNumber(*day));
    else
        sqlite3_result_null(context);
}

} // namespace

bool DateRange::contains(const std::optional<runtime::Date>& day) const {
    // With no day or an open end, the answer is false. Both ends are inclusive.
    if (!day || !start || !end)
        return false;
    const long long d = runtime::dayNumber(*day);
    return d >= runtime::dayNumber(*start) && d <= runtime::dayNumber(*end);
}

// The names of reference rows by ID (column 0), each table's names read once for the run.
class ReferenceNames {
public:
    // Keeps a reference to the connection, which must outlive this object; ReportData builds it
    // from its own connection_.
    explicit ReferenceNames(dao::Connection& connection) : connection_(connection) {}

    // The name of the row `id` of `table` in its column `nameColumn`; empty for none.
    std::string of(std::string_view table, std::string_view nameColumn,
                   std::optional<std::int64_t> id) {
        if (!id)
            return {};
        // The first lookup for a table and column pair loads that whole table; later lookups are
        // served from memory.
        const auto& m = names(std::string(table), std::string(nameColumn));
        const auto it = m.find(*id);
        return it == m.end() ? std::string() : it->second;
    }
    // The same, where the row is `what` ("agency"): "(no agency)" without an ID, "(agency 999,
    // not in the table)" for an ID without its row.
    std::string of(std::string_view table, std::string_view nameColumn,
                   std::optional<std::int64_t> id, const std::string& what) {
        // Example for what "agency": no ID gives "(no agency)", and ID 7 without a row gives
        // "(agency 7, not in the table)".
        if (!id)
            return "(no " + what + ")";
        const auto& m = names(std::string(table), std::string(nameColumn));
        const auto it = m.find(*id);
        if (it == m.end())
            return "(" + what + " " + std::to_string(*id) + ", not in the table)";
        return it->second;
    }

private:
    const std::map<std::int64_t, std::string>& names(const std::string& table,
                                                     const std::string& nameColumn) {
        // The cache key is "table.column". Two name columns of one table, such as "Officer Name"
        // and "Badge Number", are each read by their own full scan.
        auto it = names_.find(table + "." + nameColumn);
        if (it != names_.end())
            return it->second;
        std::map<std::int64_t, std::string>& m = names_[table + "." + nameColumn];
        // SELECT * lets the name column be found by its name. The ID is always taken from column
        // 0.
        dao::Statement st(connection_.handle(), "SELECT * FROM " + quotedName(table));
        int column = -1;
        // The name is matched exactly, including case. If several columns share that name, the
        // last one wins.
        for (int i = 0; i < sqlite3_column_count(st.handle()); ++i)
            if (nameColumn == sqlite3_column_name(st.handle(), i))
                column = i;
        if (column < 0)
            throw runtime::Error(dao::kNotADatabase,
                                 "The table " + table + " has no column " + nameColumn + ".");
        // If two rows share an ID, the later row's name replaces the earlier one.
        while (st.step())
            m[st.columnInt64(0)] = Row{st}.text(column);
        return m;
    }

    dao::Connection& connection_;
    std::map<std::string, std::map<std::int64_t, std::string>> names_;
};

namespace {

// Refuses a file that lacks a table or a column of the program's database, naming it, before
// any statement fails on it with the engine's words.
void checkTables(dao::Connection& connection) {
    // Prepared once and reused for every schema table through reset() and a new binding of ?1.
    dao::Statement columns(connection.handle(), "SELECT name FROM pragma_table_info(?1)");
    for (const dao::TableDef& table : db::trelmorSchema()) {
        columns.reset();
        columns.bindText(1, table.name);
        std::vector<std::string> found;
        // Names are upper-cased on both sides, so a column is found whatever its letter case, as
        // SQLite itself does.
        while (columns.step())
            found.push_back(runtime::ucase(columns.columnText(0)));
        if (found.empty())
            throw runtime::Error(dao::kNoSuchTable, "the file has no table " + table.name);
        for (const dao::ColumnDef& column : table.columns)
            if (std::find(found.begin(), found.end(), runtime::ucase(column.name)) == found.end())
                throw runtime::Error(dao::kUnknownName, "the table " + table.name +
                                                            " of the file has no column \"" +
                                                            column.name + "\"");
    }
}

} // namespace

// Order matters. The file is opened read-only. CaseDay is registered before any query that uses
// it. BEGIN starts the shared read transaction, and the schema check then runs inside it.
ReportData::ReportData(const std::filesystem::path& database)
    : connection_(dao::Connection::open(database, dao::Connection::Mode::ReadOnly)),
      names_(std::make_unique<ReferenceNames>(*connection_)) {
    // SQLITE_DETERMINISTIC lets SQLite treat CaseDay(x) like any pure expression of x.
    if (sqlite3_create_function_v2(connection_->handle(), "CaseDay", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, caseDay, nullptr,
                                   nullptr, nullptr) != SQLITE_OK)
        dao::failSqlite(connection_->handle(), sqlite3_errcode(connection_->handle()), "CaseDay");
    connection_->exec("BEGIN");
    checkTables(*connection_);
}

ReportData::~ReportData() {
    try {
        // Ends the transaction begun in the constructor. Errors are swallowed, since a destructor
        // must not throw.
        connection_->exec("COMMIT");
    } catch (const runtime::Error&) {
        // Nothing was written: the end of the read transaction cannot lose anything.
    }
}

bool ReportData::anyCaseToPrint() {
    bool any = false;
    // LIMIT 1 stops at the first row; any row at all means there is something to print.
    each(*connection_, "SELECT 1 FROM \"tblPrintReport\" LIMIT 1", [&](const Row&) { any = true; });
    return any;
}

std::vector<std::string> ReportData::casesToPrint() {
    std::vector<std::string> cads;
    // ORDER BY rowid yields the numbers in the order they were written. A NULL number reads as
    // empty text.
    each(*connection_, "SELECT \"CAD Number\" FROM \"tblPrintReport\" ORDER BY rowid",
         [&](const Row& r) { cads.push_back(r.text(0)); });
    return cads;
}

DateRange ReportData::searchDates() {
    DateRange range;
    bool found = false;
    // Only the first row of tblSearchDates is read; any other rows are ignored.
    each(*connection_, "SELECT \"Start Date\", \"End Date\" FROM \"tblSearchDates\" LIMIT 1",
         [&](const Row& r) {
             range.startText = r.text(0);
             range.endText = r.text(1);
             found = true;
         });
    if (!found)
        throw runtime::Error(dao::kNoCurrentRecord, "tblSearchDates holds no date range.");
    range.start = runtime::parseDate(range.startText);
    range.end = runtime::parseDate(range.endText);
    // A range without its two dates selects nothing: an empty report would say that no case
    // lies in a range that was never given.
    if (!range.start || !range.end)
        throw runtime::Error(dao::kNoCurrentRecord,
                             "the date range handed over is no range of dates (from \"" +
                                 range.startText + "\" to \"" + range.endText + "\")");
    return range;
}

template <db::Section S>
std::string SectionRow<S>::name(Column c, std::string_view nameColumn) const {
    // Looks up the name in the table that the column refers to, by the column's ID; no ID gives
    // empty text.
    return names.of(c.reference(), nameColumn, id(c));
}

namespace {

// A column of the section of the row it is read from, named as an argument beside that row.
template <db::Section S> using Named = std::type_identity_t<ColumnOf<S>>;

// Every row of a section that belongs to the case `reportId`, whole, in the order written.
template <db::Section S, class F>
void eachRowOf(dao::Connection& c, ReferenceNames& names, std::int64_t reportId, F&& f) {
    // rowsOfCase(S) selects the section's rows with ?1 as the case's record ID, in the order
    // written.
    dao::Statement st(c.handle(), rowsOfCase(S));
    st.bindInt64(1, reportId);
    while (st.step())
        f(SectionRow<S>{st, names});
}

// A person's name as printed: "Last, First Middle".
template <db::Section S>
std::string personName(const SectionRow<S>& r, Named<S> last, Named<S> first, Named<S> middle) {
    // Example: "Smith", "John", "Q" gives "Smith, John Q". With no first name it gives "Smith Q".
    std::string name = r.text(last);
    if (!r.text(first).empty())
        name += ", " + r.text(first);
    if (!r.text(middle).empty())
        name += " " + r.text(middle);
    return name;
}

// Two check boxes of which one is ticked, as printed: the first's text, the second's, or empty.
template <db::Section S>
std::string eitherOf(const SectionRow<S>& r, Named<S> first, const char* firstText, Named<S> second,
                     const char* secondText) {
    // When both boxes are ticked, the first one's text wins.
    return r.ticked(first) ? firstText : (r.ticked(second) ? secondText : "");
}

// The names of the ticked entries of a list-shaped section, one row each.
// An entry whose row is missing from its reference table is named as such when `what` names
// the rows ("agency").
Section tickedList(dao::Connection& c, ReferenceNames& names, std::int64_t reportId,
                   db::Section section, const char* title, const char* heading,
                   const char* nameColumn, const char* what = nullptr) {
    // tickedEntry gives the position of the entry's ID column and its reference table. Each row of
    // the section for this case becomes one one-cell row.
    const CaseColumnRef entry = tickedEntry(section);
    Section s{title, {heading}, {}, {}};
    dao::Statement st(c.handle(), rowsOfCase(section));
    st.bindInt64(1, reportId);
    while (st.step()) {
        const std::optional<std::int64_t> id = Row{st}.id(entry.position);
        // When `what` is given, a missing ID or a missing reference row gets a placeholder name.
        // Otherwise it prints as empty text.
        s.rows.push_back({what ? names.of(entry.reference(), nameColumn, id, what)
                               : names.of(entry.reference(), nameColumn, id)});
    }
    return s;
}

// Paraphernalia, currency or confiscated items: a type, a quantity, a value and, where the
// section keeps one, where it was found; totalled.
template <db::Section S>
Section valued(dao::Connection& c, ReferenceNames& names, std::int64_t reportId, const char* title,
               ColumnOf<S> type, const char* nameColumn) {
    // Worked out at compile time from the section's column list, so only sections that keep
    // "Location Found" get the fourth column and its total cell.
    constexpr bool withLocation =
        std::ranges::any_of(db::caseSection(S).columns,
                            [](const db::CaseColumn& k) { return k.name == "Location Found"; });
    Section s{title, {"Type", "Quantity", "Value"}, {}, {}};
    if constexpr (withLocation)
        s.columns.push_back("Location Found");
    Quantity quantity;
    double value = 0;
    eachRowOf<S>(c, names, reportId, [&](const SectionRow<S>& r) {
        // A type column without a reference table prints its own text; otherwise the referenced
        // row's name is printed.
        std::vector<std::string> row{type.reference().empty() ? r.text(type)
                                                              : r.name(type, nameColumn),
                                     number(r.real("Quantity")), money(r.real("Value"))};
        if constexpr (withLocation)
            row.push_back(r.text("Location Found"));
        s.rows.push_back(std::move(row));
        quantity.add(r.real("Quantity"));
        value += r.real("Value");
    });
    // The totals row has one cell per column; the empty cell pushed below keeps it aligned under
    // "Location Found".
    s.totals = {"Total", quantity.text(), money(value)};
    if constexpr (withLocation)
        s.totals.push_back("");
    return s;
}

} // namespace

// Finds the case's general row by CAD number and builds the header from it. It then reads each
// section through the case's record ID. No row gives an empty optional, which loadContent skips.
std::optional<FieldCase> ReportData::fieldCase(const std::string& cad) {
    using enum db::Section;
    using General = ColumnOf<GeneralInfo>;
    std::optional<FieldCase> result;
    std::int64_t reportId = 0;
    std::optional<std::int64_t> canine;
    {
        dao::Statement st(connection_->handle(), wholeRows(GeneralInfo) + " WHERE " +
                                                     quotedName(General("CAD Number").name()) +
                                                     " = ?1");
        st.bindText(1, cad);
        // If several general rows share the number, only the first one returned is used.
        if (!st.step())
            return result;
        const SectionRow<GeneralInfo> r{st, *names_};
        // The record ID keys the rows of every section read below. The canine ID is kept for the
        // TblCanine lookup.
        reportId = *r.id("Record ID");
        canine = r.id("Canine ID");
        result.emplace();
        result->cad = r.text("CAD Number");
        const auto yesNo = [&](General flag) { return r.ticked(flag) ? "Yes" : "No"; };
        // Header order matters: the canine lines are inserted at index 3, right after "End Time".
        result->header = {{"Date", r.text("Date")},
                          {"Start Time", r.text("Start Time")},
                          {"End Time", r.text("End Time")},
                          {"Scheduled Search", yesNo("Scheduled Search")},
                          {"Called Out Search", yesNo("Called Out Search")},
                          {"Positive Indication", yesNo("Positive Indication")},
                          {"Negative Indication", yesNo("Negative Indication")},
                          {"Positive Search", yesNo("Positive Search")},
                          {"Negative Search", yesNo("Negative Search")}};
    }
    FieldCase& c = *result;
    // The canine and its handlers.
    if (canine) {
        // A canine ID with no TblCanine row adds no canine lines.
        eachBound(*connection_,
                  "SELECT \"Canine Name\", \"Primary Handler Name\", \"Assistant's Name\" FROM "
                  "\"TblCanine\" WHERE \"Canine ID\" = ?1",
                  *canine, [&](const Row& r) {
                      c.header.insert(
                          c.header.begin() + 3,
                          {{"Canine", r.text(0)},
                           {"Handler", names_->of("TblOfficer", "Officer Name", r.id(1))},
                           {"Assistant", names_->of("TblOfficer", "Officer Name", r.id(2))}});
                  });
    }
    dao::Connection& file = *connection_;
    ReferenceNames& names = *names_;
    std::vector<Section> all;
    {
        Section s{"Activities", {"Code", "Activity"}, {}, {}};
        // Both the code and the activity's name come from the one referenced activity row.
        eachRowOf<ActivityInfo>(file, names, reportId, [&](const SectionRow<ActivityInfo>& r) {
            s.rows.push_back(
                {r.name("Activity ID", "Activity Code"), r.name("Activity ID", "Activity")});
        });
        all.push_back(std::move(s));
    }
    all.push_back(tickedList(file, names, reportId, AgencyInfo, "Assisting Agencies", "Agency",
                             "Agency Name", "agency"));
    {
        Section s{"Location", {"Common Name", "Address", "City", "State", "Zip Code"}, {}, {}};
        eachRowOf<LocationInfo>(file, names, reportId, [&](const SectionRow<LocationInfo>& r) {
            // Blank address lines are skipped. Example: "12 Main St", "", "Suite 4" gives "12 Main
            // St, Suite 4".
            std::string address;
            for (const std::string& line :
                 {r.text("Address 1"), r.text("Address 2"), r.text("Address 3")})
                if (!runtime::trim(line).empty())
                    address += (address.empty() ? "" : ", ") + line;
            s.rows.push_back({r.text("Common Name"), address, r.text("City"),
                              r.name("State", "State"), r.text("Zip Code")});
        });
        all.push_back(std::move(s));
    }
    {
        Section s{"Vehicles",
                  {"Year", "Make", "Model", "Color", "Body Style", "License", "State", "Plate Year",
                   "VIN"},
                  {},
                  {}};
        eachRowOf<VehicleInfo>(file, names, reportId, [&](const SectionRow<VehicleInfo>& r) {
            s.rows.push_back({r.text("Vehicle Year"), r.name("Make", "Make"),
                              r.name("Model", "Model"), r.name("Color", "Color"),
                              r.name("Body Style", "Body Style"), r.text("License Number"),
                              r.name("State", "State"), r.text("License Plate Year"),
                              r.text("VIN")});
        });
        all.push_back(std::move(s));
    }
    {
        Section s{"Suspects",
                  {"Name", "Date of Birth", "Sex", "Drivers License", "Soc Sec", "Arrested",
                   "Arresting Officer", "Statute Code", "Violation", "Citation"},
                  {},
                  {}};
        eachRowOf<SuspectInfo>(file, names, reportId, [&](const SectionRow<SuspectInfo>& r) {
            std::string license = r.text("Drivers License Number");
            const std::string state = r.name("State Licensed", "State");
            // Example: "D123" and state "OH" give "D123 (OH)". With no license number, the result
            // is just "(OH)".
            if (!state.empty())
                license += (license.empty() ? "" : " ") + ("(" + state + ")");
            s.rows.push_back(
                {personName(r, "Last Name", "First Name", "Middle Initial / Name"),
                 r.text("Date of Birth"), eitherOf(r, "Male", "Male", "Female", "Female"), license,
                 r.text("Soc Sec"), eitherOf(r, "Arrested / Yes", "Yes", "Arrested / No", "No"),
                 r.name("Arresting Officer", "Officer Name"),
                 r.name("Statute Code", "Statute Code"), r.name("Violation", "Violation"),
                 r.text("Citation Number")});
        });
        all.push_back(std::move(s));
    }
    {
        Section s{"Drugs", {"Drug", "Quantity", "Unit", "Value", "Location Found"}, {}, {}};
        double value = 0;
        // Quantities are totalled per unit, since adding grams to ounces would mean nothing.
        std::map<std::string, Quantity> quantities; // by unit
        eachRowOf<DrugInfo>(file, names, reportId, [&](const SectionRow<DrugInfo>& r) {
            const std::string unit = r.name("Name", "Unit Of Measure");
            s.rows.push_back({r.name("Name", "Drug"), number(r.real("Quantity")), unit,
                              money(r.real("Value")), r.text("Location Found")});
            value += r.real("Value");
            quantities[unit].add(r.real("Quantity"));
        });
        // The quantity cell of the totals row holds the per-unit totals, so the unit cell is left
        // empty.
        s.totals = {"Total", quantitiesByUnit(quantities), "", money(value), ""};
        all.push_back(std::move(s));
    }
    all.push_back(valued<ParaphernaliaInfo>(file, names, reportId, "Paraphernalia",
                                            "Paraphernalia Type", "Paraphernalia Type"));
    all.push_back(
        valued<CurrencyInfo>(file, names, reportId, "Currency", "Currency Type", "Currency Type"));
    all.push_back(valued<ConfiscatedInfo>(file, names, reportId, "Confiscated Items",
                                          "Item Confiscated", nullptr));
    // all.back() is the confiscated section just pushed; only its first heading is renamed.
    all.back().columns[0] = "Item";
    {
        // The seven conditions, one line each.
        struct Condition {
            const char* title;
            db::Section section;
            const char* nameColumn;
        };
        const Condition conditions[] = {
            {"Area Type", AreaTypeInfo, "Area Type"},
            {"General Conditions", GeneralConditionsInfo, "General Conditions"},
            {"Wind Direction", DirectionsInfo, "Direction"},
            {"Lighting", LightingConditionsInfo, "Lighting Condition"},
            {"Temperature", TemperatureInfo, "Temperature"},
            {"Terrain", TerrainInfo, "Terrain"},
            {"Wind Type", WindTypeInfo, "Wind Type"},
        };
        Section s{"Conditions", {"Condition", "Noted"}, {}, {}};
        for (const Condition& k : conditions) {
            // Each condition's entries are joined into one line, for example "Dry, Windy". A
            // condition with no entries gets no line.
            const Section one =
                tickedList(file, names, reportId, k.section, k.title, k.title, k.nameColumn);
            std::string noted;
            for (const auto& row : one.rows)
                noted += (noted.empty() ? "" : ", ") + row[0];
            if (!one.rows.empty())
                s.rows.push_back({k.title, noted});
        }
        all.push_back(std::move(s));
    }
    {
        Section s{"Missing Person",
                  {"Name", "Date of Birth", "Sex", "Race", "Height", "Weight", "Hair", "Eyes",
                   "Last Seen", "Where", "Information"},
                  {},
                  {}};
        eachRowOf<MissingPersonInfo>(
            file, names, reportId, [&](const SectionRow<MissingPersonInfo>& r) {
                s.rows.push_back({personName(r, "Last Name", "First Name", "Middle Initial/Name"),
                                  r.text("Date of Birth"),
                                  eitherOf(r, "Sex / Male", "Male", "Sex / Female", "Female"),
                                  r.text("Race"), r.text("Height"), r.text("Weight in Pounds"),
                                  r.name("Hair Color", "Color"), r.name("Eye Color", "Color"),
                                  r.text("Date Last Seen"), r.text("Location Last Seen"),
                                  r.text("Extra Information")});
            });
        all.push_back(std::move(s));
    }
    // Every section without rows is dropped, including Conditions when no condition was noted.
    for (Section& s : all)
        if (!s.rows.empty())
            c.sections.push_back(std::move(s));
    eachRowOf<NarrativeInfo>(file, names, reportId, [&](const SectionRow<NarrativeInfo>& r) {
        const std::string narrative = r.text("Narrative");
        // Narratives that hold only white space are left out.
        if (!runtime::trim(narrative).empty())
            c.narratives.push_back(narrative);
    });
    return result;
}

// All cells are appended to one string, and each cell's end offset is recorded. Every row records
// exactly columns_ ends: missing cells become empty and extra cells are ignored. Example: with 3
// columns, {"a","bc"} adds "abc" and ends 1, 3, 3.
void PackedRows::add(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < columns_; ++i) {
        if (i < cells.size())
            text_ += cells[i];
        ends_.push_back(text_.size());
    }
}

// Walks the ends in groups of columns_, one group per row. The views point into text_ and are
// valid only during the call to `visit`.
void PackedRows::forEach(
    const std::function<void(const std::vector<std::string_view>&)>& visit) const {
    std::vector<std::string_view> cells(columns_);
    std::size_t begin = 0;
    for (std::size_t at = 0; at < ends_.size();) {
        for (std::size_t i = 0; i < columns_; ++i, ++at) {
            cells[i] = std::string_view(text_).substr(begin, ends_[at] - begin);
            begin = ends_[at];
        }
        visit(cells);
    }
}

namespace {

using General = ColumnOf<db::Section::GeneralInfo>;

// A column of the case's own row, as the cases of the range read it: g."Date".
std::string g(General c) {
    // Qualifies the column with the alias g, for example g."Date".
    return qualified("g", c);
}

// The cases of the range, "r": the cases handed over whose date lies between the days bound
// as ?1 and ?2, kept as `kept` says: "MATERIALIZED", read once for every use a query makes of
// them; "NOT MATERIALIZED" for a query that reads them once. Rows of a section are joined to
// them with r on the left, which keeps r outside: the section's rows are then found through
// their index on "Report ID" instead of an index built over r for each query.
std::string rangeCases(const std::string& columns, const char* kept = "MATERIALIZED") {
    // A case whose date CaseDay cannot read gets a NULL day, and BETWEEN drops it.
    const std::string day = "CaseDay(" + g("Date") + ")";
    return "WITH r AS " + std::string(kept) + " (SELECT " + g("Record ID") + " AS id, " + day +
           " AS day, " + g("CAD Number") + " AS cad, " + columns + " FROM " +
           tableOf(db::Section::GeneralInfo) + " g WHERE " + g("CAD Number") +
           " IN (SELECT \"CAD Number\" FROM \"tblPrintReport\") AND " + day +
           " BETWEEN ?1 AND ?2) ";
}

// The rows of a section that belong to the cases of the range, under `alias`, joined as `join`
// says.
std::string rowsOfRange(db::Section s, std::string_view alias,
                        std::string_view join = "CROSS JOIN") {
    // Joins on the section's second column, which is taken as the case's record ID.
    const std::string a(alias);
    return " FROM r " + std::string(join) + " " + tableOf(s) + " " + a + " ON " + a + "." +
           quotedName(db::caseSection(s).columns[1].name) + " = r.id";
}

void bindRange(dao::Statement& st, const DateRange& range) {
    // If either end is missing, both are bound as NULL. BETWEEN NULL then selects no case.
    if (range.start && range.end) {
        st.bindInt64(1, runtime::dayNumber(*range.start));
        st.bindInt64(2, runtime::dayNumber(*range.end));
    } else {
        st.bindNull(1);
        st.bindNull(2);
    }
}

} // namespace

void ReportData::eachCaseOfRange(const DateRange& range,
                                 const std::function<void(const RangeCase&)>& each) {
    // A case's own row, then its activities, then its locations, each in the order written.
    using Activity = ColumnOf<db::Section::ActivityInfo>;
    using Location = ColumnOf<db::Section::LocationInfo>;
    const Activity activity("Activity ID");
    // Makes one pass over a union of three parts: part 0 is the case's own row, part 1 its
    // activities, part 2 its locations. Sorting by day (column 11), CAD bytes (12), case ID, part
    // and rowid puts each case's own row first, followed by its rows. The CROSS JOINs drop cases
    // without activities or locations only from those parts.
    dao::Statement st(
        connection_->handle(),
        rangeCases(g("Date") + " AS date, " + g("Positive Indication") + " AS pi, " +
                   g("Negative Indication") + " AS ni, " + g("Positive Search") + " AS ps, " +
                   g("Negative Search") + " AS ns, " + g("Canine ID") + " AS canine") +
            "SELECT r.id, 0 AS part, 0 AS k, r.cad, r.date, r.pi, r.ni, r.ps, r.ns, r.canine, "
            "r.day, r.cad AS c FROM r "
            "UNION ALL SELECT r.id, 1, a.rowid, " +
            qualified("a", activity) + ", NULL, NULL, NULL, NULL, NULL, NULL, r.day, r.cad" +
            rowsOfRange(db::Section::ActivityInfo, "a") + " UNION ALL SELECT r.id, 2, l.rowid, " +
            qualified("l", Location("Common Name")) + ", " + qualified("l", Location("City")) +
            ", NULL, NULL, NULL, NULL, NULL, r.day, r.cad" +
            rowsOfRange(db::Section::LocationInfo, "l") +
            " ORDER BY 11, 12 COLLATE BINARY, 1, 2, 3");
    bindRange(st, range);
    std::optional<RangeCase> c;
    std::int64_t current = 0;
    while (st.step()) {
        const Row r{st};
        const std::int64_t id = st.columnInt64(0);
        switch (st.columnInt64(1)) {
        case 0:
            // A new part-0 row means the previous case is complete, so it is handed over before
            // the next one starts.
            if (c)
                each(*c);
            current = id;
            c.emplace();
            c->cad = r.text(3);
            c->date = r.text(4);
            c->positiveIndication = r.text(5);
            c->negativeIndication = r.text(6);
            c->positiveSearch = r.text(7);
            // When both indication boxes are ticked, "Positive" wins; the same rule applies to
            // results.
            c->indication = ticked(r.text(5)) ? "Positive" : (ticked(r.text(6)) ? "Negative" : "");
            c->result = ticked(r.text(7)) ? "Positive" : (ticked(r.text(8)) ? "Negative" : "");
            c->canine = r.id(9);
            break;
        case 1:
            // Rows are added only to the case whose own row opened the current group.
            if (c && id == current) {
                const std::string name = names_->of(activity.reference(), "Activity", r.id(3));
                c->activity += (c->activity.empty() ? "" : ", ") + name;
            }
            break;
        default:
            // Only the first location with any text is kept, printed as "Common Name, City", for
            // example "Park, Springfield".
            if (c && id == current && c->location.empty()) {
                c->location = r.text(3);
                if (!r.text(4).empty())
                    c->location += (c->location.empty() ? "" : ", ") + r.text(4);
            }
            break;
        }
    }
    // The last case has no following part-0 row, so it is handed over here.
    if (c)
        each(*c);
}

// Returns empty text for no ID and for an ID without a TblCanine row.
std::string ReportData::canineNamed(std::optional<std::int64_t> canine) {
    if (!canine)
        return {};
    std::string name;
    eachBound(*connection_, "SELECT \"Canine Name\" FROM \"TblCanine\" WHERE \"Canine ID\" = ?1",
              *canine, [&](const Row& r) { name = r.text(0); });
    return name;
}

ChartFigures ReportData::chartOfRange(const DateRange& range, db::Section section,
                                      const std::string& figures, const std::string& condition,
                                      const Counted& counted) {
    // One pass over the cases of the range, each case with its rows of the section (a row of
    // NULLs when it has none): the left join runs the cases outside, so that a case's rows come
    // together. The cases are counted and the first of them (by date, then CAD number byte by
    // byte) found here, and the rows' figures summed by their key, without a sort.
    dao::Statement st(connection_->handle(),
                      rangeCases(g("Canine ID") + " AS canine", "NOT MATERIALIZED") +
                          "SELECT r.id, r.day, r.cad, r.canine, t.rowid, " + figures +
                          rowsOfRange(section, "t", "LEFT JOIN") + condition);
    bindRange(st, range);
    ChartFigures chart;
    struct First {
        std::int64_t day = 0, id = 0;
        std::string cad;
    };
    std::optional<First> first;
    std::optional<std::int64_t> lastCase;
    std::map<std::optional<std::int64_t>, Bar> bars;
    while (st.step()) {
        const Row r{st};
        const std::int64_t id = st.columnInt64(0);
        if (id != lastCase) {
            lastCase = id;
            ++chart.cases;
            const std::int64_t day = st.columnInt64(1);
            const std::string_view cad(
                reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 2)),
                static_cast<std::size_t>(sqlite3_column_bytes(st.handle(), 2)));
            // Ties on day and CAD bytes fall back to the record ID, so the first case does not
            // depend on row order.
            if (!first || std::tie(day, cad, id) < std::tie(first->day, first->cad, first->id)) {
                first = First{day, id, std::string(cad)};
                chart.firstCanine = r.id(3);
            }
        }
        // A NULL t.rowid marks a case with no section rows; it is counted but adds no bar.
        if (st.columnIsNull(4))
            continue;
        // Bars are keyed by ID. Rows without a key share the nullopt bar, which the map orders
        // first.
        Bar& b = bars[r.id(5)];
        // For agencies and officers, `figures` gives 1 and 0, so value counts rows. For drugs, it
        // is the quantity and the money value.
        b.value.add(r.real(6));
        b.amount += r.real(7);
    }
    std::map<std::pair<std::string, std::string>, std::vector<Bar*>> byName;
    for (auto& [key, b] : bars) {
        b.key = key;
        b.name = counted.name(key);
        b.unit = key ? counted.unit(*key) : std::string();
        // Bars are grouped by printed name and unit to find names that would print twice.
        byName[{b.name, b.unit}].push_back(&b);
    }
    // A row's telling text names it where no other row of its name has that text too.
    for (const auto& [name, same] : byName) {
        if (same.size() < 2)
            continue;
        std::vector<std::string> tells;
        std::map<std::string, int> told;
        for (const Bar* b : same)
            ++told[tells.emplace_back(b->key ? runtime::trim(counted.tells(*b->key)) : "")];
        for (std::size_t i = 0; i < same.size(); ++i) {
            Bar& b = *same[i];
            if (!b.key)
                continue;
            // Example: two agencies named "Sheriff" with ORI numbers "A1" and "A2" become "Sheriff
            // (A1)" and "Sheriff (A2)". With equal or empty telling texts, they become "Sheriff
            // (agency 4)" and "Sheriff (agency 9)".
            b.name += " (" +
                      (!tells[i].empty() && told[tells[i]] == 1
                           ? tells[i]
                           : counted.what + " " + std::to_string(*b.key)) +
                      ")";
        }
    }
    for (auto& [key, b] : bars)
        chart.bars.push_back(std::move(b));
    // The final order is by printed name, then unit, then ID.
    std::ranges::sort(chart.bars, [](const Bar& a, const Bar& b) {
        return std::tie(a.name, a.unit, a.key) < std::tie(b.name, b.unit, b.key);
    });
    return chart;
}

ChartFigures ReportData::activitiesByAgency(const DateRange& range) {
    const ColumnOf<db::Section::AgencyInfo> agency("Agency ID");
    const std::string table(agency.reference());
    // The key is the agency ID; each row counts 1 and adds no amount. There is no unit, and the
    // ORI number tells equal names apart.
    return chartOfRange(range, db::Section::AgencyInfo, qualified("t", agency) + ", 1, 0", "",
                        {"agency",
                         [&](std::optional<std::int64_t> id) {
                             return names_->of(table, "Agency Name", id, "agency");
                         },
                         [](std::int64_t) { return std::string(); },
                         [&](std::int64_t id) { return names_->of(table, "ORI Number", id); }});
}

ChartFigures ReportData::arrestsByOfficer(const DateRange& range) {
    using Suspect = ColumnOf<db::Section::SuspectInfo>;
    const Suspect officer("Arresting Officer");
    const std::string table(officer.reference());
    // Only suspect rows with "Arrested / Yes" ticked make a bar; the badge, such as "badge 12",
    // tells equal names apart.
    return chartOfRange(range, db::Section::SuspectInfo, qualified("t", officer) + ", 1, 0",
                        " AND " + qualified("t", Suspect("Arrested / Yes")) + " = '1'",
                        {"officer",
                         [&](std::optional<std::int64_t> id) {
                             return names_->of(table, "Officer Name", id, "officer");
                         },
                         [](std::int64_t) { return std::string(); },
                         [&](std::int64_t id) {
                             const std::string badge =
                                 runtime::trim(names_->of(table, "Badge Number", id));
                             return badge.empty() ? badge : "badge " + badge;
                         }});
}

ChartFigures ReportData::drugsSeized(const DateRange& range) {
    using Drug = ColumnOf<db::Section::DrugInfo>;
    const Drug drug("Name");
    const std::string table(drug.reference());
    // Each drug row adds its quantity and value. The unit comes from the drug's reference row, and
    // its unit value tells equal names apart.
    return chartOfRange(
        range, db::Section::DrugInfo,
        qualified("t", drug) + ", " + qualified("t", Drug("Quantity")) + ", " +
            qualified("t", Drug("Value")),
        "",
        {"drug",
         [&](std::optional<std::int64_t> id) { return names_->of(table, "Drug", id, "drug"); },
         [&](std::int64_t id) { return names_->of(table, "Unit Of Measure", id); },
         [&](std::int64_t id) {
             const auto value = runtime::readDecimal(names_->of(table, "Unit Value", id));
             return value ? "unit value " + money(*value) : std::string();
         }});
}

} // namespace reportapp
