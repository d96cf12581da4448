// The paper and the orientation of the report program's command line are known by their names
// in any letter case ("letter", "LANDSCAPE"), as a person types them; a name that is none is
// refused in one line that lists the names known, each of which is then taken. (A run on letter
// paper in landscape: headless_test.cpp.)
#include "reportapp/report_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace reportapp {
namespace {

std::optional<Options> parsed(const std::string& option, const std::string& value,
                              std::string& error) {
    return parseArguments({"DazeDorezuru.MDB", "Run Field Report", option, value}, error);
}

TEST(PaperNames, AreKnownInAnyLetterCase) {
    const struct {
        const char* option;
        const char* value;
        const char* paper;
        bool landscape;
    } cases[] = {{"--paper", "letter", "Letter", false},   {"--paper", "LETTER", "Letter", false},
                 {"--paper", "Letter", "Letter", false},   {"--paper", "a4", "A4", false},
                 {"--paper", "lEgAl", "Legal", false},     {"--orientation", "Landscape", "", true},
                 {"--orientation", "LANDSCAPE", "", true}, {"--orientation", "landscape", "", true},
                 {"--orientation", "Portrait", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        std::string error;
        const std::optional<Options> o = parsed(c.option, c.value, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->paper, c.paper);
        EXPECT_EQ(o->landscape, c.landscape);
    }
}

TEST(PaperNames, AnUnknownNameIsRefusedWithTheNamesKnown) {
    std::string error;
    EXPECT_FALSE(parsed("--paper", "Napkin", error));
    const std::string known = "; the papers known are ";
    const std::size_t at = error.find(known);
    ASSERT_EQ(error.rfind("unknown paper \"Napkin\"", 0), 0u) << error;
    ASSERT_NE(at, std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    std::vector<std::string> names;
    std::stringstream list(error.substr(at + known.size()));
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name.substr(name.front() == ' ' ? 1 : 0));
    for (const char* common : {"A4", "Letter", "Legal", "A3", "Executive"})
        EXPECT_NE(std::ranges::find(names, common), names.end()) << common << " in " << error;
    for (const std::string& name : names) {
        std::string refused;
        const std::optional<Options> o = parsed("--paper", name, refused);
        ASSERT_TRUE(o) << name << ": " << refused;
        EXPECT_EQ(o->paper, name);
    }
    EXPECT_FALSE(parsed("--orientation", "sideways", error));
    EXPECT_EQ(error, "the orientation is portrait or landscape, not \"sideways\"");
}

} // namespace
} // namespace reportapp
