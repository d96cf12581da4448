// Reading a report run's data: see report_data.h. Every read is one set query (a table joined
// with the CAD numbers handed over), never one query per case; the reads of a run share one
// read transaction, so they see the file as it stood when the run began.
#include "reportapp/report_data.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sqlite3.h>

namespace reportapp {

std::string money(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string quantitiesByUnit(const std::map<std::string, double>& byUnit) {
    std::string text;
    for (const auto& [unit, quantity] : byUnit)
        text += (text.empty() ? "" : "; ") + number(quantity) + (unit.empty() ? "" : " ") + unit;
    return text;
}

namespace {

// A row's columns read as texts, numbers or IDs.
struct Row {
    const dao::Statement& st;
    std::string text(int i) const { return st.columnIsNull(i) ? std::string() : st.columnText(i); }
    double real(int i) const { return sqlite3_column_double(st.handle(), i); }
    std::optional<std::int64_t> id(int i) const {
        if (st.columnIsNull(i))
            return std::nullopt;
        return st.columnInt64(i);
    }
};

template <class F> void each(dao::Connection& c, const std::string& sql, F&& f) {
    dao::Statement st(c.handle(), sql);
    while (st.step())
        f(Row{st});
}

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

std::string yesNo(const std::string& flag) {
    return ticked(flag) ? "Yes" : "No";
}

// CaseDay(date): the day number of a case's date text as the reports read dates; Null for a
// text that is no date. The common "mm/dd/yyyy" is read without the general parser.
void caseDay(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    const std::string_view s(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0])));
    std::optional<runtime::Date> day;
    const auto digit = [&](std::size_t i) { return s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1; };
    if (s.size() == 10 && s[2] == '/' && s[5] == '/' &&
        std::ranges::all_of(std::array{0, 1, 3, 4, 6, 7, 8, 9},
                            [&](int i) { return digit(static_cast<std::size_t>(i)) >= 0; })) {
        const int month = digit(0) * 10 + digit(1), dayOfMonth = digit(3) * 10 + digit(4);
        const int year = digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9);
        if (runtime::isValidDate(year, month, dayOfMonth))
            day = runtime::Date{year, month, dayOfMonth};
    } else {
        day = runtime::parseDate(s);
    }
    if (day)
        sqlite3_result_int64(context, runtime::dayNumber(*day));
    else
        sqlite3_result_null(context);
}

} // namespace

bool DateRange::contains(const std::optional<runtime::Date>& day) const {
    if (!day || !start || !end)
        return false;
    const long long d = runtime::dayNumber(*day);
    return d >= runtime::dayNumber(*start) && d <= runtime::dayNumber(*end);
}

ReportData::ReportData(const std::filesystem::path& database)
    : connection_(dao::Connection::open(database, dao::Connection::Mode::ReadOnly)) {
    if (sqlite3_create_function_v2(connection_->handle(), "CaseDay", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, caseDay, nullptr,
                                   nullptr, nullptr) != SQLITE_OK)
        dao::failSqlite(connection_->handle(), sqlite3_errcode(connection_->handle()), "CaseDay");
    connection_->exec("BEGIN");
}

ReportData::~ReportData() {
    try {
        connection_->exec("COMMIT");
    } catch (const runtime::Error&) {
        // Nothing was written: the end of the read transaction cannot lose anything.
    }
}

const std::map<std::int64_t, std::string>& ReportData::names(const std::string& table,
                                                             const std::string& nameColumn) {
    auto it = names_.find(table + "." + nameColumn);
    if (it != names_.end())
        return it->second;
    std::map<std::int64_t, std::string>& m = names_[table + "." + nameColumn];
    dao::Statement st(connection_->handle(), "SELECT * FROM \"" + table + "\"");
    int column = -1;
    for (int i = 0; i < sqlite3_column_count(st.handle()); ++i)
        if (nameColumn == sqlite3_column_name(st.handle(), i))
            column = i;
    if (column < 0)
        throw runtime::Error(dao::kNotADatabase,
                             "The table " + table + " has no column " + nameColumn + ".");
    while (st.step())
        m[st.columnInt64(0)] = Row{st}.text(column);
    return m;
}

std::string ReportData::nameOf(const std::string& table, const std::string& nameColumn,
                               std::optional<std::int64_t> id) {
    if (!id)
        return {};
    const auto& m = names(table, nameColumn);
    const auto it = m.find(*id);
    return it == m.end() ? std::string() : it->second;
}

std::vector<std::string> ReportData::casesToPrint() {
    std::vector<std::string> cads;
    each(*connection_, "SELECT \"CAD Number\" FROM \"tblPrintReport\" ORDER BY rowid",
         [&](const Row& r) { cads.push_back(r.text(0)); });
    return cads;
}

DateRange ReportData::searchDates() {
    DateRange range;
    bool found = false;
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
    return range;
}

std::optional<FieldCase> ReportData::fieldCase(const std::string& cad) {
    std::optional<FieldCase> result;
    std::int64_t reportId = 0;
    std::optional<std::int64_t> canine;
    {
        dao::Statement st(connection_->handle(),
                          "SELECT \"Record ID\", \"CAD Number\", \"Date\", \"Start Time\", "
                          "\"End Time\", \"Scheduled Search\", \"Called Out Search\", "
                          "\"Positive Indication\", \"Negative Indication\", \"Positive Search\", "
                          "\"Negative Search\", \"Canine ID\" FROM \"TblGeneralInfo\" "
                          "WHERE \"CAD Number\" = ?1");
        st.bindText(1, cad);
        if (!st.step())
            return result;
        const Row r{st};
        reportId = st.columnInt64(0);
        canine = r.id(11);
        result.emplace();
        result->cad = r.text(1);
        result->header = {{"Date", r.text(2)},
                          {"Start Time", r.text(3)},
                          {"End Time", r.text(4)},
                          {"Scheduled Search", yesNo(r.text(5))},
                          {"Called Out Search", yesNo(r.text(6))},
                          {"Positive Indication", yesNo(r.text(7))},
                          {"Negative Indication", yesNo(r.text(8))},
                          {"Positive Search", yesNo(r.text(9))},
                          {"Negative Search", yesNo(r.text(10))}};
    }
    FieldCase& c = *result;
    // The canine and its handlers.
    if (canine) {
        eachBound(*connection_,
                  "SELECT \"Canine Name\", \"Primary Handler Name\", \"Assistant's Name\" FROM "
                  "\"TblCanine\" WHERE \"Canine ID\" = ?1",
                  *canine, [&](const Row& r) {
                      c.header.insert(
                          c.header.begin() + 3,
                          {{"Canine", r.text(0)},
                           {"Handler", nameOf("TblOfficer", "Officer Name", r.id(1))},
                           {"Assistant", nameOf("TblOfficer", "Officer Name", r.id(2))}});
                  });
    }
    const auto list = [&](const char* title, const char* heading, const char* table,
                          const char* column, const char* reference, const char* nameColumn) {
        Section s{title, {heading}, {}, {}};
        eachBound(*connection_,
                  std::string("SELECT \"") + column + "\" FROM \"" + table +
                      "\" WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      s.rows.push_back({nameOf(reference, nameColumn, r.id(0))});
                  });
        return s;
    };
    std::vector<Section> all;
    {
        Section s{"Activities", {"Code", "Activity"}, {}, {}};
        eachBound(*connection_,
                  "SELECT \"Activity ID\" FROM \"TblActivityInfo\" WHERE \"Report ID\" = ?1 "
                  "ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      s.rows.push_back({nameOf("TblActivity", "Activity Code", r.id(0)),
                                        nameOf("TblActivity", "Activity", r.id(0))});
                  });
        all.push_back(std::move(s));
    }
    all.push_back(list("Assisting Agencies", "Agency", "TblAgencyInfo", "Agency ID", "TblAgency",
                       "Agency Name"));
    {
        Section s{"Location", {"Common Name", "Address", "City", "State", "Zip Code"}, {}, {}};
        eachBound(*connection_,
                  "SELECT \"Common Name\", \"Address 1\", \"Address 2\", \"Address 3\", \"City\", "
                  "\"State\", \"Zip Code\" FROM \"TblLocationInfo\" WHERE \"Report ID\" = ?1 "
                  "ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      std::string address;
                      for (int i = 1; i <= 3; ++i)
                          if (!runtime::trim(r.text(i)).empty())
                              address += (address.empty() ? "" : ", ") + r.text(i);
                      s.rows.push_back({r.text(0), address, r.text(4),
                                        nameOf("TblState", "State", r.id(5)), r.text(6)});
                  });
        all.push_back(std::move(s));
    }
    {
        Section s{"Vehicles",
                  {"Year", "Make", "Model", "Color", "Body Style", "License", "State", "Plate Year",
                   "VIN"},
                  {},
                  {}};
        eachBound(*connection_,
                  "SELECT \"Vehicle Year\", \"Make\", \"Model\", \"Color\", \"Body Style\", "
                  "\"License Number\", \"State\", \"License Plate Year\", \"VIN\" FROM "
                  "\"TblVehicleInfo\" WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      s.rows.push_back({r.text(0), nameOf("TblMake", "Make", r.id(1)),
                                        nameOf("TblModel", "Model", r.id(2)),
                                        nameOf("TblColors", "Color", r.id(3)),
                                        nameOf("TblBodyStyle", "Body Style", r.id(4)), r.text(5),
                                        nameOf("TblState", "State", r.id(6)), r.text(7),
                                        r.text(8)});
                  });
        all.push_back(std::move(s));
    }
    {
        Section s{"Suspects",
                  {"Name", "Date of Birth", "Sex", "Drivers License", "Soc Sec", "Arrested",
                   "Arresting Officer", "Statute Code", "Violation", "Citation"},
                  {},
                  {}};
        eachBound(*connection_,
                  "SELECT \"Last Name\", \"First Name\", \"Middle Initial / Name\", "
                  "\"Date of Birth\", \"Drivers License Number\", \"State Licensed\", "
                  "\"Soc Sec\", \"Male\", \"Female\", \"Arrested / Yes\", \"Arrested / No\", "
                  "\"Arresting Officer\", \"Statute Code\", \"Violation\", \"Citation Number\" "
                  "FROM \"TblSuspectInfo\" WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      std::string name = r.text(0);
                      if (!r.text(1).empty())
                          name += ", " + r.text(1);
                      if (!r.text(2).empty())
                          name += " " + r.text(2);
                      std::string license = r.text(4);
                      const std::string state = nameOf("TblState", "State", r.id(5));
                      if (!state.empty())
                          license += (license.empty() ? "" : " ") + ("(" + state + ")");
                      const std::string sex =
                          ticked(r.text(7)) ? "Male" : (ticked(r.text(8)) ? "Female" : "");
                      const std::string arrested =
                          ticked(r.text(9)) ? "Yes" : (ticked(r.text(10)) ? "No" : "");
                      s.rows.push_back({name, r.text(3), sex, license, r.text(6), arrested,
                                        nameOf("TblOfficer", "Officer Name", r.id(11)),
                                        nameOf("TblViolations", "Statute Code", r.id(12)),
                                        nameOf("TblViolations", "Violation", r.id(13)),
                                        r.text(14)});
                  });
        all.push_back(std::move(s));
    }
    {
        Section s{"Drugs", {"Drug", "Quantity", "Unit", "Value", "Location Found"}, {}, {}};
        double value = 0;
        std::map<std::string, double> quantities; // by unit
        eachBound(*connection_,
                  "SELECT \"Name\", \"Quantity\", \"Value\", \"Location Found\" FROM "
                  "\"TblDrugInfo\" WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      const std::string unit = nameOf("TblDrugs", "Unit Of Measure", r.id(0));
                      s.rows.push_back({nameOf("TblDrugs", "Drug", r.id(0)), number(r.real(1)),
                                        unit, money(r.real(2)), r.text(3)});
                      value += r.real(2);
                      quantities[unit] += r.real(1);
                  });
        s.totals = {"Total", quantitiesByUnit(quantities), "", money(value), ""};
        all.push_back(std::move(s));
    }
    const auto valued = [&](const char* title, const char* table, const char* typeColumn,
                            const char* reference, const char* nameColumn, bool withLocation) {
        Section s{title, {"Type", "Quantity", "Value"}, {}, {}};
        if (withLocation)
            s.columns.push_back("Location Found");
        double quantity = 0, value = 0;
        eachBound(*connection_,
                  std::string("SELECT \"") + typeColumn + "\", \"Quantity\", \"Value\"" +
                      (withLocation ? ", \"Location Found\"" : "") + " FROM \"" + table +
                      "\" WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      std::vector<std::string> row{
                          reference ? nameOf(reference, nameColumn, r.id(0)) : r.text(0),
                          number(r.real(1)), money(r.real(2))};
                      if (withLocation)
                          row.push_back(r.text(3));
                      s.rows.push_back(std::move(row));
                      quantity += r.real(1);
                      value += r.real(2);
                  });
        s.totals = {"Total", number(quantity), money(value)};
        if (withLocation)
            s.totals.push_back("");
        return s;
    };
    all.push_back(valued("Paraphernalia", "TblParaphernaliaInfo", "Paraphernalia Type",
                         "TblParaphernalia", "Paraphernalia Type", true));
    all.push_back(valued("Currency", "TblCurrencyInfo", "Currency Type", "TblCurrencyType",
                         "Currency Type", true));
    all.push_back(valued("Confiscated Items", "TblConfiscatedInfo", "Item Confiscated", nullptr,
                         nullptr, false));
    all.back().columns[0] = "Item";
    {
        // The seven conditions, one line each.
        struct Condition {
            const char *title, *table, *column, *reference, *nameColumn;
        };
        const Condition conditions[] = {
            {"Area Type", "TblAreaTypeInfo", "Area Type ID", "TblAreaType", "Area Type"},
            {"General Conditions", "TblGeneralConditionsInfo", "General Conditions ID",
             "TblGeneralConditions", "General Conditions"},
            {"Wind Direction", "TblDirectionsInfo", "Direction ID", "TblDirections", "Direction"},
            {"Lighting", "TblLightingConditionsInfo", "Lighting Condition ID",
             "TblLightingConditions", "Lighting Condition"},
            {"Temperature", "TblTemperatureInfo", "Temperature ID", "TblTemperature",
             "Temperature"},
            {"Terrain", "TblTerrainInfo", "Terrain ID", "TblTerrain", "Terrain"},
            {"Wind Type", "TblWindTypeInfo", "Wind Type ID", "TblWindType", "Wind Type"},
        };
        Section s{"Conditions", {"Condition", "Noted"}, {}, {}};
        for (const Condition& k : conditions) {
            const Section one =
                list(k.title, k.title, k.table, k.column, k.reference, k.nameColumn);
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
        eachBound(*connection_,
                  "SELECT \"Last Name\", \"First Name\", \"Middle Initial/Name\", "
                  "\"Date of Birth\", \"Sex / Male\", \"Sex / Female\", \"Race\", \"Height\", "
                  "\"Weight in Pounds\", \"Hair Color\", \"Eye Color\", \"Date Last Seen\", "
                  "\"Location Last Seen\", \"Extra Information\" FROM \"TblMissingPersonInfo\" "
                  "WHERE \"Report ID\" = ?1 ORDER BY rowid",
                  reportId, [&](const Row& r) {
                      std::string name = r.text(0);
                      if (!r.text(1).empty())
                          name += ", " + r.text(1);
                      if (!r.text(2).empty())
                          name += " " + r.text(2);
                      const std::string sex =
                          ticked(r.text(4)) ? "Male" : (ticked(r.text(5)) ? "Female" : "");
                      s.rows.push_back({name, r.text(3), sex, r.text(6), r.text(7), r.text(8),
                                        nameOf("TblColors", "Color", r.id(9)),
                                        nameOf("TblColors", "Color", r.id(10)), r.text(11),
                                        r.text(12), r.text(13)});
                  });
        all.push_back(std::move(s));
    }
    for (Section& s : all)
        if (!s.rows.empty())
            c.sections.push_back(std::move(s));
    eachBound(*connection_,
              "SELECT \"Narrative\" FROM \"tblNarrativeInfo\" WHERE \"Report ID\" = ?1 "
              "ORDER BY rowid",
              reportId, [&](const Row& r) {
                  if (!runtime::trim(r.text(0)).empty())
                      c.narratives.push_back(r.text(0));
              });
    return result;
}

void PackedRows::add(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < columns_; ++i) {
        if (i < cells.size())
            text_ += cells[i];
        ends_.push_back(text_.size());
    }
}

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

// The cases of the range, "r": the cases handed over whose date lies between the days bound
// as ?1 and ?2, read once for every use a query makes of them. Rows of a section are joined
// to them as "r CROSS JOIN" the section, which keeps r outside: the section's rows are then
// found through their index on "Report ID" instead of an index built over r for each query.
std::string rangeCases(const std::string& columns) {
    return "WITH r AS MATERIALIZED (SELECT g.\"Record ID\" AS id, CaseDay(g.\"Date\") AS day, "
           "g.\"CAD Number\" AS cad, " +
           columns +
           " FROM \"TblGeneralInfo\" g WHERE g.\"CAD Number\" IN (SELECT \"CAD Number\" FROM "
           "\"tblPrintReport\") AND CaseDay(g.\"Date\") BETWEEN ?1 AND ?2) ";
}

// The date order of the cases, the CAD numbers compared byte by byte.
constexpr const char* kCaseOrder = "r.day, r.cad COLLATE BINARY, r.id";

void bindRange(dao::Statement& st, const DateRange& range) {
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
    dao::Statement st(
        connection_->handle(),
        rangeCases("g.\"Date\" AS date, g.\"Positive Indication\" AS pi, g.\"Negative "
                   "Indication\" AS ni, g.\"Positive Search\" AS ps, g.\"Negative Search\" AS ns, "
                   "g.\"Canine ID\" AS canine") +
            "SELECT r.id, 0 AS part, 0 AS k, r.cad, r.date, r.pi, r.ni, r.ps, r.ns, r.canine, "
            "r.day, r.cad AS c FROM r "
            "UNION ALL SELECT r.id, 1, a.rowid, a.\"Activity ID\", NULL, NULL, NULL, NULL, NULL, "
            "NULL, r.day, r.cad FROM r CROSS JOIN \"TblActivityInfo\" a ON a.\"Report ID\" = r.id "
            "UNION ALL SELECT r.id, 2, l.rowid, l.\"Common Name\", l.\"City\", NULL, NULL, NULL, "
            "NULL, NULL, r.day, r.cad FROM r CROSS JOIN \"TblLocationInfo\" l ON l.\"Report ID\" = "
            "r.id "
            "ORDER BY 11, 12 COLLATE BINARY, 1, 2, 3");
    bindRange(st, range);
    std::optional<RangeCase> c;
    std::int64_t current = 0;
    while (st.step()) {
        const Row r{st};
        const std::int64_t id = st.columnInt64(0);
        switch (st.columnInt64(1)) {
        case 0:
            if (c)
                each(*c);
            current = id;
            c.emplace();
            c->cad = r.text(3);
            c->date = r.text(4);
            c->positiveIndication = r.text(5);
            c->negativeIndication = r.text(6);
            c->positiveSearch = r.text(7);
            c->indication = ticked(r.text(5)) ? "Positive" : (ticked(r.text(6)) ? "Negative" : "");
            c->result = ticked(r.text(7)) ? "Positive" : (ticked(r.text(8)) ? "Negative" : "");
            c->canine = r.id(9);
            break;
        case 1:
            if (c && id == current) {
                const std::string name = nameOf("TblActivity", "Activity", r.id(3));
                c->activity += (c->activity.empty() ? "" : ", ") + name;
            }
            break;
        default:
            if (c && id == current && c->location.empty()) {
                c->location = r.text(3);
                if (!r.text(4).empty())
                    c->location += (c->location.empty() ? "" : ", ") + r.text(4);
            }
            break;
        }
    }
    if (c)
        each(*c);
}

std::string ReportData::canineNamed(std::optional<std::int64_t> canine) {
    if (!canine)
        return {};
    std::string name;
    eachBound(*connection_, "SELECT \"Canine Name\" FROM \"TblCanine\" WHERE \"Canine ID\" = ?1",
              *canine, [&](const Row& r) { name = r.text(0); });
    return name;
}

ChartFigures ReportData::chartOfRange(
    const DateRange& range, const std::string& groups,
    const std::function<std::pair<std::string, std::string>(std::optional<std::int64_t>)>& bar) {
    // Part 0: the count of the cases; part 1: the canine of the first; part 2: the groups.
    dao::Statement st(connection_->handle(),
                      rangeCases("g.\"Canine ID\" AS canine") +
                          "SELECT 0, count(*), NULL, NULL FROM r UNION ALL SELECT * FROM (SELECT "
                          "1, r.canine, NULL, NULL FROM r ORDER BY " +
                          kCaseOrder + " LIMIT 1) UNION ALL " + groups);
    bindRange(st, range);
    ChartFigures figures;
    std::map<std::pair<std::string, std::string>, Bar> bars;
    while (st.step()) {
        const Row r{st};
        switch (st.columnInt64(0)) {
        case 0:
            figures.cases = st.columnInt64(1);
            break;
        case 1:
            figures.firstCanine = r.id(1);
            break;
        default: {
            const std::pair<std::string, std::string> named = bar(r.id(1));
            Bar& b = bars[named];
            b.name = named.first;
            b.unit = named.second;
            b.value += r.real(2);
            b.amount += r.real(3);
            break;
        }
        }
    }
    for (auto& [key, b] : bars)
        figures.bars.push_back(std::move(b));
    return figures;
}

ChartFigures ReportData::activitiesByAgency(const DateRange& range) {
    return chartOfRange(
        range,
        "SELECT 2, t.\"Agency ID\", count(*), 0 FROM r CROSS JOIN \"TblAgencyInfo\" t ON "
        "t.\"Report ID\" = r.id GROUP BY t.\"Agency ID\"",
        [&](std::optional<std::int64_t> agency) {
            return std::pair(nameOf("TblAgency", "Agency Name", agency), std::string());
        });
}

ChartFigures ReportData::arrestsByOfficer(const DateRange& range) {
    return chartOfRange(
        range,
        "SELECT 2, t.\"Arresting Officer\", count(*), 0 FROM r CROSS JOIN \"TblSuspectInfo\" t ON "
        "t.\"Report ID\" = r.id WHERE t.\"Arrested / Yes\" = '1' GROUP BY t.\"Arresting Officer\"",
        [&](std::optional<std::int64_t> officer) {
            const std::string name = nameOf("TblOfficer", "Officer Name", officer);
            return std::pair(name.empty() ? std::string("(no officer)") : name, std::string());
        });
}

ChartFigures ReportData::drugsSeized(const DateRange& range) {
    return chartOfRange(
        range,
        "SELECT 2, t.\"Name\", total(t.\"Quantity\"), total(t.\"Value\") FROM r CROSS JOIN "
        "\"TblDrugInfo\" t ON t.\"Report ID\" = r.id GROUP BY t.\"Name\"",
        [&](std::optional<std::int64_t> drug) {
            return std::pair(nameOf("TblDrugs", "Drug", drug),
                             nameOf("TblDrugs", "Unit Of Measure", drug));
        });
}

} // namespace reportapp
