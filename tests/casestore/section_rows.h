// A complete, valid row for each section a case has any number of (or one of), as a person
// types it on the section's tab, and its k-th variant; shared by the tests that save every
// section.
#pragma once

#include "caseform/case_sections.h"
#include "tests/casestore/case_store_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace casestore::testing {

struct SectionRows {
    Section section;
    TypedRow row; // the first row; each further row changes its free texts
};

// The row k (from 0) of a section: after the first, its first text column ends with " k".
inline TypedRow nth(const SectionRows& s, int k) {
    TypedRow r = s.row;
    if (k == 0)
        return r;
    for (const CaseColumn& c : sectionDef(s.section).columns)
        if (c.field.array == Array::Text1 && (c.kind == Kind::Text || c.kind == Kind::LongText)) {
            r.boxes[c.field.index] += " " + std::to_string(k);
            break;
        }
    return r;
}

// A missing person's row, with the remarks given.
inline TypedRow missingPersonRow(const std::string& remarks) {
    return {{{48, "Smith"},
             {49, "Ann"},
             {50, "B"},
             {51, "03/04/2005"},
             {52, "W"},
             {53, "5'4\""},
             {54, "120"},
             {55, "1"},
             {56, "2"},
             {57, "05/06/2020"},
             {58, "Park"},
             {59, remarks}},
            {{10, 0}, {11, 1}}};
}

// The rows, with IDs of existing reference rows: a state, an officer and a violation.
inline std::vector<SectionRows> rowsOfEverySection(std::int32_t state, std::int32_t officerId,
                                                   std::int32_t violationId) {
    const std::string oh = std::to_string(state), officer = std::to_string(officerId),
                      violation = std::to_string(violationId);
    return {
        {Section::VehicleInfo,
         {{{11, "2001"},
           {12, "2"},
           {13, "1"},
           {14, "2"},
           {15, "1"},
           {16, "ABC-123"},
           {17, oh},
           {18, "2019"},
           {19, "1FTSW21P34ED123"}},
          {}}},
        {Section::SuspectInfo,
         {{{20, "O'Brien"},
           {21, "Jane"},
           {22, "Q"},
           {23, "01/02/1990"},
           {24, "D123"},
           {25, oh},
           {26, "123-45-6789"},
           {27, officer},
           {28, violation},
           {29, violation},
           {30, "CIT-9"}},
          {{6, 0}, {7, 1}, {8, 1}, {9, 0}}}},
        {Section::DrugInfo, {{{31, "1"}, {32, "3"}, {33, "2"}, {34, "12.50"}, {35, "Trunk"}}, {}}},
        {Section::ParaphernaliaInfo, {{{36, "1"}, {37, "2"}, {38, ".50"}, {39, "Glove box"}}, {}}},
        {Section::CurrencyInfo, {{{40, "1"}, {41, "4"}, {42, "100.00"}, {43, "Wallet"}}, {}}},
        {Section::NarrativeInfo, {{{47, "Dog alerted at the trunk.\r\nSecond line."}}, {}}},
        {Section::ConfiscatedInfo, {{{44, "Knife"}, {45, "1"}, {46, "7.5"}}, {}}},
        {Section::MissingPersonInfo, missingPersonRow("Wore a red coat")},
    };
}

} // namespace casestore::testing
