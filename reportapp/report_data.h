// What the report program reads for a run, as plain data: the hand-off tables (the CAD numbers
// to print, the date range), each case to print with every section that has rows and names in
// place of IDs, and the cases of the range for the activity report and the charts. It opens the
// database file read-only and shared, while the records program keeps its own connection, and
// writes nothing. Failures are runtime::Error with the record-set layer's numbers and a text
// that says what is wrong (no such file, no database, a table missing).
#pragma once

#include "db/case_model.h"
#include "platform/runtime/dates.h"
#include "reportapp/figures_text.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dao {
class Connection;
}

namespace reportapp {

class ReferenceNames;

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

// A case of the range as the activity report lists it: its printed texts and its flags as
// stored ("1", "0", or anything else), and its canine.
struct RangeCase {
    std::string cad, date, activity, location, indication, result;
    std::string positiveIndication, negativeIndication, positiveSearch;
    std::optional<std::int64_t> canine;
};

// Rows of texts, a fixed number of cells each, kept in one buffer: a long list costs its texts'
// bytes and little more, and is handed on a row at a time.
class PackedRows {
public:
    explicit PackedRows(std::size_t columns) : columns_(columns) {}
    void add(const std::vector<std::string>& cells); // `columns` cells
    std::size_t size() const { return columns_ ? ends_.size() / columns_ : 0; }
    void forEach(const std::function<void(const std::vector<std::string_view>&)>& visit) const;

private:
    std::size_t columns_;
    std::string text_;
    std::vector<std::size_t> ends_; // where each cell's text ends in text_
};

// A bar of a chart: the reference row it counts, its name as printed, and a count or amount.
struct Bar {
    std::optional<std::int64_t> key; // the ID of the agency, officer or drug; none: no row named
    std::string name;
    std::string unit; // the drugs chart: the unit of the quantity
    Quantity value;
    double amount = 0; // the drugs chart: the value seized beside the quantity
};

// What a chart prints: the number of cases in the range, the canine of the first of them, and
// its bars.
struct ChartFigures {
    long long cases = 0;
    std::optional<std::int64_t> firstCanine;
    std::vector<Bar> bars;
};

class ReportData {
public:
    // Opens the file read-only; throws runtime::Error when it is missing or no database of the
    // program.
    explicit ReportData(const std::filesystem::path& database);
    ~ReportData();
    ReportData(const ReportData&) = delete;
    ReportData& operator=(const ReportData&) = delete;

    // Whether tblPrintReport holds a row, and its CAD numbers in the order written.
    bool anyCaseToPrint();
    std::vector<std::string> casesToPrint();
    // The range of tblSearchDates (its first row); throws when the table holds none, or a range
    // whose start or end is no date.
    DateRange searchDates();

    // The case with this CAD number; nullopt when there is none.
    std::optional<FieldCase> fieldCase(const std::string& cad);

    // The cases listed in tblPrintReport whose date lies in the range, by date then CAD number,
    // each handed to `each` as it is read.
    void eachCaseOfRange(const DateRange& range, const std::function<void(const RangeCase&)>& each);
    // The name of a canine, or empty.
    std::string canineNamed(std::optional<std::int64_t> canine);

    // The charts of the cases of the range, each read in one pass over them: activities by agency
    // (one for each agency that assisted a case), arrests by officer, drugs seized by drug
    // (quantity and value, with the drug's unit). A bar for each row of the reference table
    // counted: rows of one name (and unit) are told apart beside their names, agencies by their
    // ORI numbers, officers by their badge numbers, drugs by their unit values, or by their IDs
    // where those do not tell them apart ("Metro Unit (ORI7)", "Ann Lee (badge 12)", "Ann Lee
    // (officer 31)"). Bars sorted by name, then unit. An ID without its row is named as such:
    // "(agency 999, not in the table)".
    ChartFigures activitiesByAgency(const DateRange& range);
    ChartFigures arrestsByOfficer(const DateRange& range);
    ChartFigures drugsSeized(const DateRange& range);

private:
    // What a chart's bars count: the section's column that holds a reference row's ID, the
    // reference row as `what` ("officer") names it, and the texts of that row: its name, its
    // unit (or none), and what tells it from rows of the same name (or empty).
    struct Counted {
        std::string what;
        std::function<std::string(std::optional<std::int64_t>)> name;
        std::function<std::string(std::int64_t)> unit, tells;
    };
    // Counts the cases of the range, names the canine of the first and sums the figures of the
    // section's rows that belong to them (`figures`: a row's key and two figures, over the
    // section as "t"; `condition`: more of the join's terms, or empty) in a bar for each key.
    ChartFigures chartOfRange(const DateRange& range, db::Section section,
                              const std::string& figures, const std::string& condition,
                              const Counted& counted);

    std::shared_ptr<dao::Connection> connection_;
    std::unique_ptr<ReferenceNames> names_;
};

} // namespace reportapp
