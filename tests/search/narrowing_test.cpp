// The narrowing of the running set by a section's finds, over lists in text order: IDs of
// different lengths, duplicates, entries missing on either side and empty lists; and over the
// same IDs as numbers in ascending order, which keeps the same set.
#include "search/narrowing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

namespace search {
namespace {

using List = std::vector<std::string>;

// Sorts IDs as texts into ascending plain character order, duplicates kept, as a sorted list
// keeps them.
void sortAsText(List& entries) {
    std::sort(entries.begin(), entries.end());
}

TEST(Narrowing, TextOrderPutsTenBeforeNine) {
    List ids = {"9", "100", "10", "1", "9"};
    sortAsText(ids);
    EXPECT_EQ(ids, (List{"1", "10", "100", "9", "9"}));
}

TEST(Narrowing, KeepsTheRunningEntriesTheSectionFound) {
    struct Case {
        std::string what;
        List running, found, kept;
    };
    const std::vector<Case> cases = {
        {"9, 10 and 100 on both sides", {"10", "100", "9"}, {"10", "100", "9"}, {"10", "100", "9"}},
        {"9 and 10 in both lists", {"10", "9"}, {"10", "9"}, {"10", "9"}},
        {"a report found twice stays once",
         {"10", "100", "9"},
         {"10", "10", "9", "9"},
         {"10", "9"}},
        {"entries missing from the finds go", {"10", "100", "12", "9"}, {"100", "9"}, {"100", "9"}},
        {"finds not in the running set are ignored", {"100"}, {"10", "100", "101", "9"}, {"100"}},
        {"nothing in common", {"10", "12"}, {"11", "9"}, {}},
        {"no finds", {"10", "9"}, {}, {}},
        {"no running set", {}, {"10", "9"}, {}},
        {"duplicates of the running set are kept",
         {"10", "10", "9"},
         {"10", "9"},
         {"10", "10", "9"}},
        {"the last entries only", {"1", "2", "3"}, {"3"}, {"3"}},
    };
    const auto numbers = [](const List& ids) {
        std::vector<std::int64_t> n;
        for (const std::string& id : ids)
            n.push_back(std::stoll(id));
        std::sort(n.begin(), n.end());
        return n;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(narrow(c.running, c.found), c.kept) << c.what;
        EXPECT_EQ(narrow(numbers(c.running), numbers(c.found)), numbers(c.kept)) << c.what;
    }
}

TEST(Narrowing, LinearOverLargeLists) {
    List running, found;
    for (int i = 0; i < 200000; ++i) {
        running.push_back(std::to_string(i));
        if (i % 2 == 0)
            found.push_back(std::to_string(i));
    }
    sortAsText(running);
    sortAsText(found);
    EXPECT_EQ(narrow(running, found).size(), 100000u);
}

} // namespace
} // namespace search
