// A database file for the report program's tests, in a temporary folder: reference rows with
// names to look for, a canine with its handler and assistant, one case with rows in every
// section, cases around a turn of the year for the range reports (one of another canine, one
// whose date is no date), and the hand-off tables written as the records program writes them.
// Also: running the built report program and reading the text of the PDF it writes, its
// figures and where on its pages each word stands.
#pragma once

#include "db/schema.h"
#include "platform/dao/database.h"
#include "tests/app/program_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace reportapp::testing {

using Row = std::vector<dao::Value>; // columns 1, 2, ... of a row

inline std::string s(const char* text) {
    return text;
}

class ReportDatabase {
public:
    explicit ReportDatabase(const dao::SchemaDef& schema = db::trelmorSchema())
        : folder(testsupport::newTempFolder("reports")), file(folder / "DazeDorezuru.MDB") {
        dao::createDatabase(file, schema);
    }
    ~ReportDatabase() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    std::vector<std::int32_t> add(const std::string& table, const std::vector<Row>& rows) {
        dao::Database db = dao::Workspace{}.openDatabase(file);
        dao::Recordset rs = db.openRecordset(table, dao::dbOpenTable);
        std::vector<std::int32_t> ids;
        db.beginTrans();
        for (const Row& row : rows) {
            rs.addNew();
            if (rs.fields(0).type() == dao::FieldType::Long &&
                row.size() < std::size_t(rs.fieldCount()))
                ids.push_back(std::get<std::int32_t>(rs.fields(0).value()));
            const int offset = row.size() < std::size_t(rs.fieldCount()) ? 1 : 0;
            for (std::size_t c = 0; c < row.size(); ++c)
                rs.fields(static_cast<int>(c) + offset).setValue(row[c]);
            rs.update();
        }
        db.commitTrans();
        rs.close();
        db.close();
        return ids;
    }
    std::int32_t one(const std::string& table, const Row& row) { return add(table, {row})[0]; }

    // A case of `canine` on `date` with its flags (positive indication, negative indication,
    // positive search, negative search), one activity, one agency and a location.
    std::int32_t addCase(const std::string& cad, const std::string& date, std::int32_t canine,
                         const std::array<const char*, 4>& flags, std::int32_t activity,
                         std::int32_t agency, const std::string& place) {
        const std::int32_t id =
            one("TblGeneralInfo", {cad, date, s("0800"), s("0930"), s("0"), s("1"), s(flags[0]),
                                   s(flags[1]), s(flags[2]), s(flags[3]), canine});
        one("TblActivityInfo", {id, activity});
        one("TblAgencyInfo", {id, agency});
        one("TblLocationInfo",
            {id, place, s("1 Main St"), s(""), s(""), s("Dayton"), ohio, s("45402")});
        return id;
    }

    // The hand-off tables as the records program leaves them.
    void handOff(const std::vector<std::string>& cads, const std::string& start = "",
                 const std::string& end = "") {
        dao::Database db = dao::Workspace{}.openDatabase(file);
        db.execute("DELETE * FROM tblPrintReport");
        db.execute("DELETE * FROM tblSearchDates");
        db.close();
        std::vector<Row> rows;
        for (const std::string& c : cads)
            rows.push_back({c});
        add("tblPrintReport", rows);
        if (!start.empty())
            add("tblSearchDates", {{start, end}});
    }

    // The reference rows, a canine, a case with every section and the range cases.
    void fill() {
        ohio = one("TblState", {s("Ohio")});
        dayton = one("TblAgency", {s("Dayton Police"), s("OH0570100")});
        const std::int32_t agencyB = one("TblAgency", {s("Sheriff Office"), s("OH0570000")});
        baker = one("TblOfficer", {dayton, s("Sgt"), s("101"), s("Baker"), s("bark")});
        adams = one("TblOfficer", {dayton, s("Ofc"), s("102"), s("Adams"), s("pass")});
        rex = one("TblCanine", {s("Rex"), s("Shepherd"), s(""), s("01/02/2015"), s("Male"), s(""),
                                s(""), baker, adams});
        fido = one("TblCanine", {s("Fido"), s("Lab"), s(""), s("01/02/2016"), s("Male"), s(""),
                                 s(""), adams, dao::Value{}});
        narcotics = one("TblActivity", {s("NAR"), s("Narcotics Sniff")});
        tracking = one("TblActivity", {s("TRK"), s("Tracking")});
        const std::int32_t cocaine = one("TblDrugs", {s("Cocaine"), 100.0, s("grams")});
        const std::int32_t heroin = one("TblDrugs", {s("Heroin"), 50.0, s("grams")});
        const std::int32_t pipe = one("TblParaphernalia", {s("Glass Pipe"), 5.0, s("each")});
        const std::int32_t cash = one("TblCurrencyType", {s("US Dollars")});
        const std::int32_t red = one("TblColors", {s("Crimson")});
        const std::int32_t ford = one("TblMake", {s("Fordson")});
        const std::int32_t model = one("TblModel", {s("Tractorette")});
        const std::int32_t sedan = one("TblBodyStyle", {s("Sedan")});
        const std::int32_t possession = one("TblViolations", {s("2925.11"), s("Possession")});
        const std::map<std::string, std::string> conditions{
            {"TblAreaType", "Wooded Area"}, {"TblGeneralConditions", "Light Rain"},
            {"TblDirections", "Northwest"}, {"TblLightingConditions", "Dusk"},
            {"TblTemperature", "Cold"},     {"TblTerrain", "Hilly Ground"},
            {"TblWindType", "Gusty"}};
        std::map<std::string, std::int32_t> conditionIds;
        for (const auto& [table, name] : conditions)
            conditionIds[table] = one(table, {name});

        field = addCase("FR-100", "01/15/2020", rex, {"1", "0", "1", "0"}, narcotics, dayton,
                        "Miller Park");
        one("TblActivityInfo", {field, tracking});
        one("TblAgencyInfo", {field, agencyB});
        one("TblVehicleInfo", {field, s("2001"), ford, model, red, sedan, s("ABC123"), ohio,
                               s("2019"), s("1FAFP40431F123456")});
        one("TblSuspectInfo", {field, s("Doe"), s("John"), s("Q"), s("02/03/1980"), s("DL998877"),
                               ohio, s("123-45-6789"), s("1"), s("0"), s("1"), s("0"), baker,
                               possession, possession, s("CIT-55")});
        one("TblDrugInfo", {field, cocaine, 2.5, dao::Value{}, 250.0, s("Glove box")});
        one("TblDrugInfo", {field, heroin, 1.0, dao::Value{}, 50.0, s("Trunk")});
        one("TblParaphernaliaInfo", {field, pipe, std::int32_t{2}, 10.0, s("Console")});
        one("TblCurrencyInfo", {field, cash, std::int32_t{1}, 1234.5, s("Wallet")});
        one("TblConfiscatedInfo", {field, s("Digital Scale"), std::int32_t{1}, 20.0});
        for (const auto& [table, id] : conditionIds) {
            const std::string info = table + "Info";
            one(info, {field, id});
        }
        one("tblNarrativeInfo", {field, s("Rex alerted on the driver side door.")});
        one("TblMissingPersonInfo", {field, s("Smith"), s("Anna"), s(""), s("05/06/1990"), s("0"),
                                     s("1"), s("White"), s("5-6"), std::int32_t{130}, red, red,
                                     s("01/14/2020"), s("Miller Park"), s("Red coat")});

        // Around the turn of the year.
        addCase("Y-1231", "12/31/1999", rex, {"1", "0", "1", "0"}, narcotics, dayton, "Lot A");
        addCase("Y-0110", "01/10/2000", rex, {"1", "0", "0", "1"}, tracking, agencyB, "Lot B");
        addCase("Y-0105", "01/05/2000", rex, {"0", "1", "0", "1"}, narcotics, dayton, "Lot C");
        addCase("Y-0201", "02/01/2000", rex, {"1", "0", "1", "0"}, narcotics, dayton, "Lot D");
        addCase("Y-BAD", "13/45/2000", rex, {"1", "0", "1", "0"}, narcotics, dayton, "Lot E");
        addCase("F-1231", "12/31/1999", fido, {"1", "0", "1", "0"}, narcotics, dayton, "Lot F");
        const std::int32_t arrest =
            one("TblGeneralInfo", {s("Y-1220"), s("12/20/1999"), s("0800"), s("0900"), s("0"),
                                   s("1"), s("0"), s("0"), s("1"), s("0"), rex});
        one("TblAgencyInfo", {arrest, agencyB});
        one("TblSuspectInfo",
            {arrest, s("Roe"), s("Rick"), s(""), s(""), s(""), ohio, s(""), s("1"), s("0"), s("1"),
             s("0"), adams, possession, possession, s("")});
        one("TblDrugInfo", {arrest, heroin, 3.0, dao::Value{}, 150.0, s("Pocket")});
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::int32_t ohio = 0, dayton = 0, baker = 0, adams = 0, rex = 0, fido = 0, narcotics = 0,
                 tracking = 0, field = 0;
};

// What a run of the report program did.
struct RunResult {
    int status = -1;
    std::string errors;
};

inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the built report program with `arguments`; its standard error is kept.
inline RunResult runReports(const std::vector<std::string>& arguments,
                            const std::filesystem::path& scratch) {
    std::string command = shellQuoted(TRELMOR_REPORTS_PROGRAM);
    for (const std::string& a : arguments)
        command += " " + shellQuoted(a);
    const auto errors = scratch / "stderr.txt";
    command += " 2>" + shellQuoted(errors.string());
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    r.errors = text.str();
    return r;
}

// The text of a PDF, as the distribution's pdftotext extracts it (layout kept).
inline std::string pdfText(const std::filesystem::path& pdf) {
    const auto out = pdf.string() + ".txt";
    const std::string command =
        "pdftotext -layout " + shellQuoted(pdf.string()) + " " + shellQuoted(out);
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The figures printed after `label` on the lines of a text, in the order printed: for
// "Cases   4" and "Cases in the range: 4", label "Cases" gives {"4"}.
inline std::vector<std::string> figuresAfter(const std::string& text, const std::string& label) {
    std::vector<std::string> figures;
    std::istringstream lines(text);
    const auto spacesAt = [](const std::string& s, std::size_t at) {
        std::size_t n = 0;
        while (at + n < s.size() && s[at + n] == ' ')
            ++n;
        return n;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t at = line.find(label); at != std::string::npos;
             at = line.find(label, at + 1)) {
            // Two or more blanks, a figure, then two or more blanks or the line's end.
            const std::size_t gap = at + label.size();
            const std::size_t start = gap + spacesAt(line, gap);
            if (start - gap < 2 || start >= line.size() || !isDigit(line[start]))
                continue;
            std::size_t end = start;
            while (end < line.size() && (isDigit(line[end]) || line[end] == '.'))
                ++end;
            if (end == line.size() || spacesAt(line, end) >= 2)
                figures.push_back(line.substr(start, end - start));
        }
    }
    return figures;
}

// A word of a PDF and where it stands on its page, in points from the page's top left corner.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
    double pageWidth = 0, pageHeight = 0;
    int page = 0; // from 1
};

// The words of every page of a PDF, as the distribution's pdftotext finds them.
inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
    const auto out = pdf.string() + ".html";
    const std::string command =
        "pdftotext -bbox " + shellQuoted(pdf.string()) + " " + shellQuoted(out);
    std::vector<PdfWord> words;
    if (std::system(command.c_str()) != 0)
        return words;
    std::ifstream in(out);
    // The value of the attribute `name` on a line of pdftotext's output, as a number.
    const auto attribute = [](const std::string& line, const std::string& name) {
        const std::string key = " " + name + "=\"";
        const std::size_t at = line.find(key);
        return at == std::string::npos ? 0.0 : std::stod(line.substr(at + key.size()));
    };
    double width = 0, height = 0;
    int page = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page width=\"") != std::string::npos) {
            width = attribute(line, "width");
            height = attribute(line, "height");
            ++page;
        } else if (const std::size_t open = line.find("<word xMin=\""); open != std::string::npos) {
            const std::size_t textAt = line.find('>', open) + 1;
            const std::size_t textEnd = line.rfind("</word>");
            if (textAt == 0 || textEnd == std::string::npos || textEnd < textAt)
                continue;
            words.push_back({line.substr(textAt, textEnd - textAt), attribute(line, "xMin"),
                             attribute(line, "yMin"), attribute(line, "xMax"),
                             attribute(line, "yMax"), width, height, page});
        }
    }
    return words;
}

} // namespace reportapp::testing
