// Hostile texts through the report program: a file whose cases carry the hostile texts in every
// column the reports print (CAD number, narrative, location, vehicle, suspect, and the names of
// the canine, officer, agency, activity and drug rows they point to), handed over as the
// records program hands a run over, and each macro run headless to a PDF. Every run ends well
// and quietly, its PDF holds the printable texts as stored, and the file is not touched.
#include "tests/hostile/hostile_inputs.h"
#include "tests/reportapp/report_fixture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reportapp::testing {
namespace {

// The first `size` characters of a text (a byte that continues a UTF-8 sequence is not a
// character of its own), as a column of that size keeps it.
std::string cut(const std::string& text, std::size_t size) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == size)
            return text.substr(0, i);
    }
    return text;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The standard error of a run, less Qt's note about a missing runtime folder.
std::string realErrors(const std::string& errors) {
    std::istringstream lines(errors);
    std::string out;
    for (std::string line; std::getline(lines, line);)
        if (line.find("XDG_RUNTIME_DIR") == std::string::npos)
            out += line + "\n";
    return out;
}

int pagesOf(const std::filesystem::path& pdf, const std::filesystem::path& scratch) {
    const auto info = scratch / "info.txt";
    const std::string command =
        "pdfinfo " + shellQuoted(pdf.string()) + " > " + shellQuoted(info.string());
    if (std::system(command.c_str()) != 0)
        return 0;
    std::istringstream lines(bytesOf(info));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Pages:", 0) == 0)
            return std::stoi(line.substr(6));
    return 0;
}

// One case per hostile text; the texts whose characters all survive text extraction are
// looked for in the PDFs.
struct HostileCase {
    std::string name;
    bool printable = false;
    bool rightToLeft = false;
    std::string text;
    std::string cad, narrative, location, city, license, suspect, canine, officer, agency, activity,
        drug, unit, make;
};

bool printable(const std::string& name) {
    static const std::vector<std::string> kept{"apostrophes",
                                               "double quotes",
                                               "percent",
                                               "underscore",
                                               "star and question mark",
                                               "bracket",
                                               "hash",
                                               "statement end and comment",
                                               "right to left"};
    return std::find(kept.begin(), kept.end(), name) != kept.end();
}

// A text as the PDF's text reads it. A right-to-left text (a word, then digits) is laid out as
// such and read back in its visual order, the digits first; the marks pdftotext puts around a
// right-to-left run are left out of the extracted text (see withoutBidiMarks).
std::string asShown(const HostileCase& h, std::string s) {
    if (!h.rightToLeft)
        return s;
    std::istringstream words(h.text);
    std::vector<std::string> shown;
    for (std::string w; words >> w;)
        shown.insert(shown.begin(), w);
    std::string visual;
    for (const std::string& w : shown)
        visual += (visual.empty() ? "" : " ") + w;
    for (std::size_t at = s.find(h.text); at != std::string::npos;
         at = s.find(h.text, at + visual.size()))
        s.replace(at, h.text.size(), visual);
    return s;
}

// The extracted text less the embedding marks (U+202A to U+202E) around right-to-left runs.
std::string withoutBidiMarks(std::string text) {
    for (const char* mark : {"\u202a", "\u202b", "\u202c", "\u202d", "\u202e"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, std::strlen(mark));
    }
    return text;
}

class HostileReports : public ::testing::Test {
protected:
    HostileReports() {
        const std::int32_t state = data.one("TblState", {s("Ohio")});
        const std::int32_t violation = data.one("TblViolations", {s("2925.11"), s("Possession")});
        int day = 0;
        for (const hostile::Input& input : hostile::inputs()) {
            const std::string& t = input.text;
            HostileCase h;
            h.name = input.name;
            h.printable = printable(input.name);
            h.rightToLeft = h.name == "right to left";
            h.text = t;
            // Each column keeps as many characters as it holds.
            h.cad = cut(t, db::kCadNumberSize);
            h.narrative = t;
            h.location = cut(t, 50);
            h.city = cut(t, 30);
            h.license = cut(t, 10);
            h.suspect = cut(t, 30);
            h.canine = cut(t, 30);
            h.officer = cut(t, db::kOfficerNameSize);
            h.agency = cut(t, 50);
            h.activity = cut(t, 50);
            h.drug = cut(t, 50);
            h.unit = cut(t, 20);
            h.make = cut(t, 30);
            const std::int32_t agency = data.one("TblAgency", {h.agency, s("OH0570100")});
            const std::int32_t officer =
                data.one("TblOfficer", {agency, s("Sgt"), s("101"), h.officer, s("bark")});
            const std::int32_t canine =
                data.one("TblCanine", {h.canine, s("Shepherd"), s(""), s("01/02/2015"), s("Male"),
                                       s(""), s(""), officer, officer});
            const std::int32_t activity = data.one("TblActivity", {s("NAR"), h.activity});
            const std::int32_t drug = data.one("TblDrugs", {h.drug, 100.0, h.unit});
            const std::int32_t make = data.one("TblMake", {h.make});
            ++day;
            const std::string date =
                std::string("03/") + (day < 10 ? "0" : "") + std::to_string(day) + "/2021";
            const std::int32_t id =
                data.one("TblGeneralInfo", {h.cad, date, s("0800"), s("0930"), s("0"), s("1"),
                                            s("1"), s("0"), s("1"), s("0"), canine});
            data.one("TblActivityInfo", {id, activity});
            data.one("TblAgencyInfo", {id, agency});
            data.one("TblLocationInfo",
                     {id, h.location, s("1 Main St"), s(""), s(""), h.city, state, s("45402")});
            data.one("TblVehicleInfo", {id, s("2001"), make, dao::Value{}, dao::Value{},
                                        dao::Value{}, h.license, state, s("2019"), s("")});
            data.one("TblSuspectInfo",
                     {id, h.suspect, s("John"), s(""), s("02/03/1980"), s("DL1"), state, s(""),
                      s("1"), s("0"), s("1"), s("0"), officer, violation, violation, s("")});
            data.one("TblDrugInfo", {id, drug, 2.5, dao::Value{}, 250.0, t});
            data.one("tblNarrativeInfo", {id, h.narrative});
            cases.push_back(std::move(h));
        }
        std::vector<std::string> cads;
        for (const HostileCase& h : cases)
            cads.push_back(h.cad);
        data.handOff(cads, "03/01/2021", "03/31/2021");
    }

    ReportDatabase data;
    std::vector<HostileCase> cases;
};

TEST_F(HostileReports, EveryMacroPrintsTheTextsAsStoredAndWritesNothing) {
    struct Macro {
        const char* name;
        // The texts of a case the macro prints.
        std::vector<std::string> (*printed)(const HostileCase&);
    };
    const std::vector<Macro> macros{
        {"Run Field Report",
         [](const HostileCase& h) {
             return std::vector<std::string>{"Case " + h.cad, h.narrative, h.location, h.city,
                                             h.license,       h.canine,    h.officer,  h.agency,
                                             h.activity,      h.drug,      h.make,     h.suspect};
         }},
        // Its list wraps a long cell over lines: the start of the activity is on the first.
        {"Run Summary Report",
         [](const HostileCase& h) {
             return std::vector<std::string>{h.cad, cut(h.activity, 10)};
         }},
        {"Run Activity Chart",
         [](const HostileCase& h) { return std::vector<std::string>{h.agency}; }},
        {"Run Arrests Chart",
         [](const HostileCase& h) { return std::vector<std::string>{h.officer}; }},
        {"Run Drugs Seized Chart",
         [](const HostileCase& h) {
             return std::vector<std::string>{h.drug, "Quantity in " + h.unit};
         }},
    };
    const std::string before = bytesOf(data.file);
    for (const Macro& m : macros) {
        SCOPED_TRACE(m.name);
        const auto pdf = data.folder / (std::string(m.name) + ".pdf");
        const RunResult r =
            runReports({data.file.string(), m.name, "--pdf", pdf.string()}, data.folder);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(realErrors(r.errors), "");
        EXPECT_GT(pagesOf(pdf, data.folder), 0);
        const std::string text = withoutBidiMarks(pdfText(pdf));
        ASSERT_FALSE(text.empty());
        for (const HostileCase& h : cases) {
            if (!h.printable)
                continue;
            for (const std::string& printed : m.printed(h)) {
                const std::string expected = asShown(h, printed);
                EXPECT_NE(text.find(expected), std::string::npos)
                    << h.name << ": missing \"" << expected << "\" in\n"
                    << text;
            }
        }
        if (std::string(m.name) == "Run Field Report") {
            // The ten thousand characters of the longest narrative go on over as many lines and
            // pages as they need: none is lost on paper.
            for (const HostileCase& h : cases) {
                if (h.name != "ten thousand characters")
                    continue;
                EXPECT_GE(std::count(text.begin(), text.end(), 'W'),
                          static_cast<long>(h.narrative.size()));
            }
        }
        EXPECT_EQ(bytesOf(data.file), before) << "the run changed the database file";
    }
}

} // namespace
} // namespace reportapp::testing
