// What the report program reads for a run, as plain data: the hand-off tables (the CAD numbers
// to print, the date range), each case to print with every section that has rows and names in
// place of IDs, and the cases of the range for the activity report and the charts. It opens the
// database file read-only and shared, while the records program keeps its own connection, and
// writes nothing. Failures are runtime::Error with the record-set layer's numbers and a text
// that says what is wrong (no such file, no database, a table missing).
#pragma once

#include "platform/runtime/dates.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dao {
class Connection;
}

namespace reportapp {

// The range of tblSearchDates, as written and as dates; a text that is no date gives no date,
// and such a range holds no case.
struct DateRange {
    std::string startText, endText;
    std::optional<runtime::Date> start, end;
    bool contains(const std::optional<runtime::Date>& day) const;
};

// One labelled line of a report ("Date", "01/15/2020").
struct Item {
    std::string label, value;
};

// A section of the field report: its title and its rows, each a list of labelled values; an
// optional closing line (totals).
struct Section {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> totals; // empty: none
};

// A case as the field report prints it.
struct FieldCase {
    std::string cad;
    std::vector<Item> header;      // date, times, canine, handler, assistant, the search flags
    std::vector<Section> sections; // only those that have rows
    std::vector<std::string> narratives;
};

// An amount of money as printed, with two decimals; a quantity in its shortest form.
std::string money(double v);
std::string number(double v);
// Quantities totalled by unit, as printed: "3 each; 4 g" (a quantity without a unit alone).
std::string quantitiesByUnit(const std::map<std::string, double>& byUnit);

// A case of the range, as the activity report lists it and the charts count it.
struct RangeCase {
    std::int32_t recordId = 0;
    std::string cad, date, activity, location, indication, result;
    std::optional<runtime::Date> day;
    // The flags as stored ("1", "0", or anything else).
    std::string positiveIndication, negativeIndication, positiveSearch;
};

// A name and a count or amount, for a chart's bars.
struct Bar {
    std::string name;
    std::string unit; // the drugs chart: the unit of the quantity
    double value = 0;
    double amount = 0; // the drugs chart: the value seized beside the quantity
};

class ReportData {
public:
    // Opens the file read-only; throws runtime::Error when it is missing or no database of the
    // program.
    explicit ReportData(const std::filesystem::path& database);
    ~ReportData();
    ReportData(const ReportData&) = delete;
    ReportData& operator=(const ReportData&) = delete;

    // The CAD numbers of tblPrintReport, in the order written.
    std::vector<std::string> casesToPrint();
    // The range of tblSearchDates (its first row); throws when the table holds none.
    DateRange searchDates();

    // The case with this CAD number; nullopt when there is none.
    std::optional<FieldCase> fieldCase(const std::string& cad);

    // The cases listed in tblPrintReport whose date lies in the range, by date then CAD number.
    std::vector<RangeCase> casesOfRange(const DateRange& range);
    // The canine of the cases (the first case's canine), or empty.
    std::string canineOfCases(const std::vector<RangeCase>& cases);

    // Chart counts over the cases: activities by agency (one for each agency that assisted a
    // case), arrests by officer, drugs seized by drug and unit (quantity and value). Sorted by
    // name, then unit.
    std::vector<Bar> activitiesByAgency(const std::vector<RangeCase>& cases);
    std::vector<Bar> arrestsByOfficer(const std::vector<RangeCase>& cases);
    std::vector<Bar> drugsSeized(const std::vector<RangeCase>& cases);

private:
    // The names of a reference table by ID (column 0 to `nameColumn`).
    const std::map<std::int64_t, std::string>& names(const std::string& table,
                                                     const std::string& nameColumn);
    std::string nameOf(const std::string& table, const std::string& nameColumn,
                       std::optional<std::int64_t> id);

    std::shared_ptr<dao::Connection> connection_;
    std::map<std::string, std::map<std::int64_t, std::string>> names_;
};

} // namespace reportapp
