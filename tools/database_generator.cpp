// The generator of realistic database files: see database_generator.h. The file is made from the
// schema in db/, then filled with plain prepared INSERTs in one transaction; each case column's
// value follows its kind in the table of the case's sections (dates, times, flags in their
// pairs, IDs of rows that exist in the reference table the column refers to).
#include "tools/database_generator.h"

#include "db/case_sections.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/dao/sqlite_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace tools {

namespace {

using db::CaseColumn;
using db::CaseSection;
using db::Kind;
using db::Section;

// splitmix64: the same numbers from the same seed on every machine and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed step and then mixes it, so the sequence depends only
    // on the seed.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive, because zero would be a division by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are inclusive: between(20, 240) draws one of 221 values.
    int between(int low, int high) { return low + below(high - low + 1); }
    // The top 53 bits are scaled into [0, 1), so chance(0) is never true and chance(1.0) is always
    // true.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    // The array's length is deduced from its type, so pick only accepts real arrays and never
    // reads past their end.
    template <std::size_t N> const char* pick(const char* const (&list)[N]) {
        return list[below(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

// kFirstNames and kLastNames each hold 20 entries; handlerName and officerRow index them modulo
// 20, or with canine offsets, and rely on that count.
const char* const kFirstNames[] = {"James",  "Maria",  "Robert", "Linda",   "Michael",
                                   "Susan",  "David",  "Karen",  "Joseph",  "Nancy",
                                   "Thomas", "Donna",  "Daniel", "Carol",   "Paul",
                                   "Sandra", "Steven", "Sharon", "Anthony", "Laura"};
const char* const kLastNames[] = {"Miller", "Garcia", "Wilson", "Martinez", "Anderson",
                                  "Taylor", "Thomas", "Moore",  "Jackson",  "Martin",
                                  "Lee",    "Perez",  "White",  "Harris",   "Clark",
                                  "Lewis",  "Walker", "Young",  "Allen",    "King"};
const char* const kCanineNames[] = {"Rex",  "Max",   "Bruno", "Duke", "Ranger", "Thor",   "Zeus",
                                    "Bear", "Rocky", "Titan", "Ace",  "Blitz",  "Diesel", "Jax",
                                    "Kilo", "Niko",  "Odin",  "Rudy", "Sarge",  "Axel"};
const char* const kBreeds[] = {"German Shepherd", "Belgian Malinois", "Labrador Retriever",
                               "Dutch Shepherd", "Bloodhound"};
const char* const kStreets[] = {"Main St",  "Elm St",    "Oak Ave",   "High St",
                                "Park Rd",  "Market St", "Church Rd", "River Dr",
                                "Lake Ave", "Mill Rd",   "Second St", "Washington Blvd"};
const char* const kCities[] = {"Dayton",  "Springfield", "Franklin", "Clinton", "Greenville",
                               "Bristol", "Fairview",    "Salem",    "Madison", "Georgetown"};
const char* const kPlaces[] = {
    "Gas station", "Mall parking lot", "School",  "Residence",         "Bus terminal", "Motel",
    "Rest area",   "Warehouse",        "Airport", "Apartment complex", "Traffic stop", "Park"};
const char* const kItems[] = {"Handgun", "Scale",   "Cell phone", "Knife",
                              "Laptop",  "Baggies", "Vehicle",    "Jewelry"};
const char* const kRaces[] = {"W", "B", "H", "A", "O"};
const char* const kSentences[] = {
    "Canine was deployed on the exterior of the vehicle and gave a final response.",
    "Handler and canine conducted a systematic search of the area.",
    "The canine showed a change of behaviour near the rear passenger door.",
    "Search was conducted at the request of the assisting agency.",
    "Nothing further was found after a second pass of the building.",
    "The suspect was located in a wooded area behind the residence.",
    "Contraband was recovered and turned over to the case officer.",
    "Weather conditions were noted before the search began.",
};

// Days since 1970-01-01 as "mm/dd/yyyy".
std::string dateText(int days) {
    // Howard Hinnant's civil-from-days.
    int z = days + 719468;
    // Worked example for days 14610: z is 734078, era 5, doe 3593, yoe 9, doy 306, mp 10, d 1 and
    // m 1; since m is at most 2, y goes from 2009 to 2010, which gives 01/01/2010.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = yoe + era * 400;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    // The computed year starts in March, so January and February belong to the following calendar
    // year.
    y += m <= 2;
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", m, d, y);
    return text;
}
constexpr int kDay2010 = 14610; // 01/01/2010
constexpr int kCaseDays = 5479; // the cases' dates run from 2010 to the end of 2024

// Each character is a separate draw, and leading zeros are kept because the result is text.
std::string digits(Random& r, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + r.below(10));
    return s;
}
std::string letters(Random& r, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('A' + r.below(26));
    return s;
}
// The argument is minutes since midnight, for example 605 gives "1005", written without a colon.
std::string hhmm(int minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", minutes / 60, minutes % 60);
    return text;
}
// The prefix is cut to 40 characters and the number is zero-padded to at least width digits, so
// padded("CAD", 42, 7) gives "CAD0000042"; a longer number is never cut.
std::string padded(const char* prefix, int n, int width) {
    char text[64];
    std::snprintf(text, sizeof text, "%.40s%0*d", prefix, width, n);
    return text;
}

// OK, DONE and ROW all count as success, so the same check covers prepare, step and exec.
void check(sqlite3* db, int rc, const std::string& what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// Names are compared without regard to letter case, so the names used in the case sections find
// their tables whatever case the schema spells them in.
const dao::TableDef& tableNamed(std::string_view name) {
    for (const dao::TableDef& t : db::trelmorSchema())
        if (t.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), t.name.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return t;
    throw std::runtime_error("no table " + std::string(name) + " in the schema");
}

// One prepared INSERT naming every column of a table; values are bound by column position and
// unbound ones are Null (an AutoNumber then takes its next number).
class Inserter {
public:
    // Column i is bound to the placeholder ?(i+1); the column names are double-quoted because many
    // of them contain spaces or slashes.
    Inserter(sqlite3* db, const dao::TableDef& table) : db_(db), table_(table) {
        std::string names, marks;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            names += (i ? ", \"" : "\"") + table.columns[i].name + "\"";
            marks += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        const std::string sql =
            "INSERT INTO \"" + table.name + "\" (" + names + ") VALUES (" + marks + ")";
        check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr), sql);
    }
    ~Inserter() { sqlite3_finalize(statement_); }
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;

    const dao::TableDef& table() const { return table_; }
    // Text is cut to the Text column's declared size, so long generated values fit;
    // SQLITE_TRANSIENT makes SQLite copy the local string before it goes away.
    void text(int position, std::string value) {
        const dao::ColumnDef& c = table_.columns[static_cast<std::size_t>(position)];
        if (c.type == dao::FieldType::Text && value.size() > static_cast<std::size_t>(c.size))
            value.resize(static_cast<std::size_t>(c.size));
        sqlite3_bind_text(statement_, position + 1, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    }
    void number(int position, std::int64_t value) {
        sqlite3_bind_int64(statement_, position + 1, value);
    }
    void real(int position, double value) { sqlite3_bind_double(statement_, position + 1, value); }
    // A quantity: whole in a Long column, as the program stores it there.
    void quantity(int position, double value) {
        if (table_.columns[static_cast<std::size_t>(position)].type == dao::FieldType::Long)
            number(position, static_cast<std::int64_t>(value));
        else
            real(position, value);
    }
    // Clearing the bindings after every row makes each row start all Null, so a column left
    // unbound does not inherit the previous row's value.
    void insert() {
        check(db_, sqlite3_step(statement_), "insert into " + table_.name);
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3* db_;
    const dao::TableDef& table_;
    sqlite3_stmt* statement_ = nullptr;
};

// Counts the rows a table already holds, so filling continues after them and never repeats their
// IDs.
int rowsIn(sqlite3* db, const std::string& table) {
    sqlite3_stmt* s = nullptr;
    check(
        db,
        sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &s, nullptr),
        "count " + table);
    check(db, sqlite3_step(s), "count " + table);
    const int n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
}

// A drug's or a paraphernalia's unit value, by its row's ID.
double unitValue(int id) {
    return 5.0 + id % 200;
}

class Generator {
public:
    // Every random draw is made in a fixed order from this one generator, so the same seed always
    // gives the same file.
    Generator(sqlite3* db, const GeneratorOptions& options)
        : db_(db), options_(options), random_(options.seed) {}

    // The reference tables are filled first, so every ID a case picks already exists. The
    // inserters follow the order of kCaseSections, so index i writes section i and index 0 writes
    // the case's own row.
    void run() {
        fillReferenceTables();
        std::vector<std::unique_ptr<Inserter>> inserters;
        for (const CaseSection& s : db::kCaseSections)
            inserters.push_back(std::make_unique<Inserter>(db_, tableNamed(s.openName)));
        for (int k = 1; k <= options_.cases; ++k)
            writeCase(k, inserters);
    }

private:
    // There are never fewer officers than the canines' handlers and assistants need, even when
    // referenceRows is small.
    int officers() const { return std::max(options_.referenceRows, 1 + 2 * kCanines); }
    // The same counts are used both to fill the tables and to draw IDs, so a drawn ID always falls
    // within the rows that were written.
    int rowsOf(std::string_view table) const {
        if (table == "TblCanine")
            return kCanines;
        if (table == "TblOfficer")
            return officers();
        return options_.referenceRows;
    }

    void fillReferenceTables() {
        for (const dao::TableDef& t : db::trelmorSchema()) {
            // A table is skipped unless its name starts with "Tbl", and also if it is TblSecurity
            // or a case section's table; rfind at position 0 is a prefix test.
            if (t.name.rfind("Tbl", 0) != 0 || t.name == "TblSecurity" ||
                db::findCaseSection(t.name) != nullptr)
                continue;
            Inserter in(db_, t);
            for (int id = rowsIn(db_, t.name) + 1; id <= rowsOf(t.name); ++id) {
                if (t.name == "TblCanine")
                    canineRow(in, id);
                else if (t.name == "TblOfficer")
                    officerRow(in, id);
                else
                    referenceRow(in, id);
                in.insert();
            }
        }
    }

    // Column 1 and the others of an ordinary reference row: texts in a scattered order, so
    // that sorted lists place each entry somewhere inside, as real names do.
    void referenceRow(Inserter& in, int id) {
        const dao::TableDef& t = in.table();
        // For example, with ID 2 and 60 reference rows, 2 × 7919 is 15838, and 15838 mod 60 is 58,
        // so sorted lists do not follow ID order.
        const int scattered =
            static_cast<int>((static_cast<std::int64_t>(id) * 7919) % options_.referenceRows);
        // The loop starts at column 1, which leaves the key unbound so the table numbers it.
        for (std::size_t i = 1; i < t.columns.size(); ++i) {
            const dao::ColumnDef& c = t.columns[i];
            const int at = static_cast<int>(i);
            if (c.type == dao::FieldType::Double)
                in.real(at, unitValue(id));
            else if (c.type == dao::FieldType::Long)
                in.number(at, 1 + random_.below(options_.referenceRows));
            else if (c.name == "Unit Of Measure")
                in.text(at, random_.chance(0.7) ? "g" : "each");
            else if (c.size > 0 && c.size < 12)
                in.text(at, padded(c.name.substr(0, 1).c_str(), scattered, 5));
            else
                in.text(at, c.name + " " + padded("", scattered, 5));
        }
    }

    // Officers 2..21 are the canines' primary handlers, 22..41 their assistants.
    void officerRow(Inserter& in, int id) {
        // Column 1 is drawn from 2 to referenceRows; this draw needs at least two reference rows.
        in.number(1, 2 + random_.below(options_.referenceRows - 1));
        in.text(2, id <= 1 + 2 * kCanines ? "Deputy" : "Officer");
        in.text(3, padded("B", id, 5));
        // Officer id+1 gets the handler name and password of canine id, which matches the primary
        // handler that canineRow assigns.
        if (id <= 1 + kCanines) {
            in.text(4, handlerName(id - 1));
            in.text(5, handlerPassword(id - 1));
        } else if (id <= 1 + 2 * kCanines) {
            const int canine = id - 1 - kCanines;
            // The last name is shifted by 9 places from the handler's: canine 1's assistant gets
            // kFirstNames[0] with kLastNames[10].
            in.text(4, std::string(kFirstNames[canine - 1]) + " " + kLastNames[(canine + 9) % 20]);
            in.text(5, padded("ASSIST", canine, 2));
        } else {
            in.text(4, padded("Officer ", id, 5));
            in.text(5, padded("PW", id, 5));
        }
    }

    void canineRow(Inserter& in, int id) {
        in.text(1, canineName(id));
        in.text(2, random_.pick(kBreeds));
        in.text(3, random_.chance(0.5) ? "Black and tan" : "Sable");
        in.text(4, dateText(kDay2010 + random_.below(3000)));
        in.text(5, random_.chance(0.7) ? "Male" : "Female");
        in.text(6, digits(random_, 15));
        in.text(7, "Patrol and narcotics detection.");
        // Canine id's primary handler is officer 1+id and its assistant is officer 1+kCanines+id;
        // this is the same numbering that officerRow follows.
        in.number(8, 1 + id);
        in.number(9, 1 + kCanines + id);
        in.text(10, dateText(kDay2010 + random_.below(2000)));
    }

    // The rows of one case: its own row with Record ID k, then each section's rows.
    void writeCase(int k, std::vector<std::unique_ptr<Inserter>>& inserters) {
        // The cases are spread evenly over kCaseDays: with 3000 cases, case 1501 falls on day 1500
        // × 5479 / 3000 = 2739. The product is computed in 64 bits so it cannot overflow.
        caseDay_ = kDay2010 + static_cast<int>(static_cast<std::int64_t>(k - 1) * kCaseDays /
                                               std::max(1, options_.cases));
        Inserter& general = *inserters[0];
        general.number(0, k);
        general.text(1, cadNumber(k));
        general.text(2, dateText(caseDay_));
        // The start is at latest 22:00, and the end is capped at 23:59, so the end is never before
        // the start; both are four digits, so comparing them as text agrees with comparing them as
        // numbers.
        const int start = random_.between(0, 22 * 60);
        general.text(3, hhmm(start));
        general.text(4, hhmm(std::min(start + random_.between(20, 240), 23 * 60 + 59)));
        // Each pair of flags gets one "1" and one "0"; a positive result is only possible after an
        // indication, so it happens about 0.35 × 0.8 = 0.28 of the time.
        const bool scheduled = random_.chance(0.6);
        const bool indication = random_.chance(0.35);
        const bool positive = indication && random_.chance(0.8);
        const char* flags[] = {scheduled ? "1" : "0",  scheduled ? "0" : "1",
                               indication ? "1" : "0", indication ? "0" : "1",
                               positive ? "1" : "0",   positive ? "0" : "1"};
        for (int f = 0; f < 6; ++f)
            general.text(5 + f, flags[f]);
        // Every odd-numbered case goes to canine 1, so an even case count gives it exactly half of
        // the cases; the even-numbered cases are spread over canines 2 to kCanines.
        general.number(11, k % 2 == 1 ? 1 : random_.between(2, kCanines));
        general.insert();

        // This one draw decides all the condition sections of a case together, so a case has
        // either all of them or none.
        const bool conditions = random_.chance(0.85);
        for (std::size_t i = 1; i < db::kCaseSections.size(); ++i) {
            const CaseSection& s = db::kCaseSections[i];
            const int rows = rowsFor(s, conditions);
            if (s.rows == db::Rows::PerTickedEntry)
                writeTicks(*inserters[i], s, k, rows);
            else
                for (int r = 0; r < rows; ++r)
                    writeRow(*inserters[i], s, k);
        }
    }

    // u takes steps of 0.001; for example oneToThree(0.3, 0.1) gives 3 for 10% of draws, 2 for 30%
    // and 1 for 60%, an average of 1.5.
    int oneToThree(double two, double three) {
        const double u = static_cast<double>(random_.below(1000)) / 1000.0;
        return u < three ? 3 : u < three + two ? 2 : 1;
    }

    int rowsFor(const CaseSection& s, bool conditions) {
        switch (s.section) {
        case Section::ActivityInfo:
            return oneToThree(0.3, 0.1);
        case Section::AgencyInfo:
            return random_.chance(0.12) ? 2 : 1;
        case Section::LocationInfo:
            return 1;
        case Section::VehicleInfo:
            return random_.chance(1.0 / 3) ? oneToThree(0.25, 0.05) : 0;
        case Section::SuspectInfo:
            return random_.chance(1.0 / 3) ? oneToThree(0.3, 0.0) : 0;
        case Section::DrugInfo:
            return random_.chance(0.1) ? oneToThree(0.3, 0.0) : 0;
        case Section::ParaphernaliaInfo:
            return random_.chance(0.06) ? 1 : 0;
        case Section::CurrencyInfo:
            return random_.chance(0.05) ? 1 : 0;
        case Section::NarrativeInfo:
            return random_.chance(0.8) ? 1 : 0;
        case Section::ConfiscatedInfo:
            return random_.chance(0.04) ? 1 : 0;
        case Section::MissingPersonInfo:
            return random_.chance(0.02) ? 1 : 0;
        case Section::GeneralConditionsInfo:
            return conditions ? oneToThree(0.3, 0.0) : 0;
        default: // the other six condition lists
            return conditions ? 1 : 0;
        }
    }

    // One row per ticked entry: distinct IDs of the list's reference table.
    void writeTicks(Inserter& in, const CaseSection& s, int k, int rows) {
        // In a ticked section, column 2 is the entry's ID and column 1 the case's; column 0 is
        // left for the table to number.
        const CaseColumn& c = s.columns[2];
        const int available = rowsOf(c.reference);
        std::vector<int> ids;
        // Repeated IDs are thrown away and drawn again; capping the count at the available IDs
        // stops the loop even when rows exceeds them.
        while (static_cast<int>(ids.size()) < std::min(rows, available)) {
            const int id = 1 + random_.below(available);
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
        for (int id : ids) {
            in.number(1, k);
            in.number(2, id);
            in.insert();
        }
    }

    // Columns are recognised by their names, and any name not listed here gets an empty string.
    std::string textFor(std::string_view name) {
        if (name == "Common Name" || name == "Location Last Seen")
            return random_.pick(kPlaces);
        if (name == "Address 1")
            return std::to_string(random_.between(1, 9999)) + " " + random_.pick(kStreets);
        if (name == "Address 2")
            return random_.chance(0.2) ? "Apt " + std::to_string(random_.between(1, 40)) : "";
        if (name == "Address 3")
            return "";
        if (name == "City")
            return random_.pick(kCities);
        if (name == "Zip Code")
            return digits(random_, 5);
        if (name == "License Number")
            return letters(random_, 3) + digits(random_, 4);
        if (name == "VIN")
            return letters(random_, 3) + digits(random_, 14);
        if (name == "Last Name")
            return random_.pick(kLastNames);
        if (name == "First Name")
            return random_.pick(kFirstNames);
        if (name.rfind("Middle Initial", 0) == 0)
            return letters(random_, 1);
        if (name == "Drivers License Number")
            return letters(random_, 1) + digits(random_, 8);
        if (name == "Soc Sec")
            return digits(random_, 3) + "-" + digits(random_, 2) + "-" + digits(random_, 4);
        if (name == "Citation Number")
            return "CIT" + digits(random_, 6);
        if (name == "Item Confiscated")
            return random_.pick(kItems);
        if (name == "Race")
            return random_.pick(kRaces);
        if (name == "Height")
            return std::to_string(random_.between(4, 6)) + "'" +
                   std::to_string(random_.between(0, 11)) + "\"";
        return "";
    }

    // Writes one to four sentences separated by single spaces; the same sentence may come up more
    // than once.
    std::string longText() {
        std::string text;
        for (int n = random_.between(1, 4); n > 0; --n)
            text += std::string(text.empty() ? "" : " ") + random_.pick(kSentences);
        return text;
    }

    // One row of a section shown a row at a time (or the location), every column by its kind.
    void writeRow(Inserter& in, const CaseSection& s, int k) {
        // These are drawn once per row, before any column is written, so the Male/Female flags and
        // the arrest flags and IDs of one row all agree; an unarrested suspect always gets
        // violation 1.
        const bool male = random_.chance(0.75);
        const bool arrested = random_.chance(0.6);
        const int violation = arrested ? random_.between(2, options_.referenceRows) : 1;
        // quantity and item carry values across the columns of a row, so a Money column can only
        // use them when the quantity and the drug or paraphernalia ID come earlier in column
        // order; otherwise Money gets a random amount.
        double quantity = 0;
        int item = 0;
        for (std::size_t i = 0; i < s.columns.size(); ++i) {
            const CaseColumn& c = s.columns[i];
            const int at = static_cast<int>(i);
            switch (c.kind) {
            case Kind::ReportId:
                in.number(at, k);
                break;
            case Kind::Text:
                in.text(at, textFor(c.name));
                break;
            case Kind::LongText:
                in.text(at, longText());
                break;
            case Kind::Date:
                // A date of birth falls 16 to 60 years before 2010; any other date falls on the
                // case's day or up to 29 days before it.
                in.text(at, c.name == "Date of Birth"
                                ? dateText(kDay2010 - random_.between(16 * 365, 60 * 365))
                                : dateText(caseDay_ - random_.below(30)));
                break;
            case Kind::Year:
                in.text(at, std::to_string(c.name == "Vehicle Year" ? random_.between(1990, 2024)
                                                                    : random_.between(2015, 2025)));
                break;
            case Kind::Number:
                if (c.name == "Weight in Pounds")
                    in.number(at, random_.between(60, 280));
                else if (c.name == "Unit Of Measure")
                    in.number(at, random_.between(1, 5));
                else
                    in.quantity(at, quantity = random_.between(1, 20));
                break;
            case Kind::Money:
                in.real(at, item > 0 ? unitValue(item) * quantity
                                     : random_.between(1000, 500000) / 100.0);
                break;
            case Kind::Flag: {
                // "Female" is tested before "Male" because "Female" contains "Male"; a name ending
                // in "No" gets the opposite of the arrest.
                const bool yes = c.name.find("Female") != std::string_view::npos ? !male
                                 : c.name.find("Male") != std::string_view::npos ? male
                                 : c.name.ends_with("No")                        ? !arrested
                                                                                 : arrested;
                in.text(at, yes ? "1" : "0");
                break;
            }
            case Kind::LookupId:
                if (c.reference == "TblViolations")
                    in.number(at, violation);
                else if (c.reference == "TblOfficer")
                    in.number(at, arrested ? random_.between(2, officers()) : 1);
                else {
                    // The ID is drawn from the referenced table's own row count, so it always
                    // points at a row that exists.
                    const int id = 1 + random_.below(rowsOf(c.reference));
                    if (c.reference == "TblDrugs" || c.reference == "TblParaphernalia")
                        item = id;
                    in.number(at, id);
                }
                break;
            // The key is left unbound, so it is Null and the table gives it its next number.
            default: // the key, which the table numbers
                break;
            }
        }
        in.insert();
    }

    sqlite3* db_;
    GeneratorOptions options_;
    Random random_;
    // writeCase sets this day and writeRow reads it, so a section's dates follow its case's date.
    int caseDay_ = kDay2010;
};

} // namespace

std::string canineName(int canine) {
    // The canine number starts at 1; (canine - 1) wraps it into the name table.
    return kCanineNames[(canine - 1) % kCanines];
}

std::string handlerName(int canine) {
    // For example, canine 1 gets "James Miller" and canine 2 gets "Maria Garcia".
    return std::string(kFirstNames[(canine - 1) % 20]) + " " + kLastNames[(canine - 1) % 20];
}

std::string handlerPassword(int canine) {
    // The password is a fixed prefix followed by the canine's number, zero-padded to at least two
    // digits.
    return padded("K9DOG", canine, 2);
}

std::string cadNumber(int caseNumber) {
    // For example, case 42 gives "CAD0000042".
    return padded("CAD", caseNumber, 7);
}

void generateDatabase(const fs::path& path, const GeneratorOptions& options) {
    // At least two reference rows are needed because officer and violation IDs are drawn from 2 up
    // to referenceRows. Zero cases is accepted and fills only the reference tables.
    if (options.cases < 0 || options.referenceRows < 2)
        throw std::runtime_error("the case count must not be negative and the reference tables "
                                 "need two rows at least");
    // symlink_status also counts a symbolic link, even a dangling one, as an existing file, and
    // does not follow it.
    if (fs::exists(fs::symlink_status(path)))
        throw std::runtime_error(path.string() + " already exists");
    // Written under a scratch name no file had and given its name when complete, so that no
    // half-written file is ever found under the name asked for, and only what this run made is
    // ever removed.
    const fs::path partial = dao::createScratchDatabase(path, "partial", db::trelmorSchema());
    // db starts as null, so the handler can always call sqlite3_close, which does nothing on null.
    sqlite3* db = nullptr;
    try {
        check(db,
              sqlite3_open_v2(partial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                              nullptr),
              "open " + partial.string());
        // A negative cache_size is measured in KiB, about 200 MB here; everything is written
        // inside one transaction and committed once.
        check(db, sqlite3_exec(db, "PRAGMA cache_size = -200000; BEGIN", nullptr, nullptr, nullptr),
              "begin");
        Generator(db, options).run();
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
        // The close must succeed before the file is renamed; resetting db to null stops the
        // handler from closing it a second time.
        check(db, sqlite3_close(db), "close");
        db = nullptr;
        dao::publish(partial, path, path.string());
    } catch (...) {
        sqlite3_close(db);
        dao::removeWithCompanions(partial);
        throw;
    }
}

} // namespace tools
