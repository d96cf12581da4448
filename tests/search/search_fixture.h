// The search over a small file: the case form's fixture (a handler of the canine Rex logged on,
// its case "C-100" and Fido's case "C-200") with more cases of both canines, each holding what
// one rule of the search needs: CAD numbers that sort as texts ("10" before "9"), one with an
// apostrophe, a report with two matching vehicles, a suspect named with an apostrophe, money to
// the cent, an activity only Fido's cases have and one no case has, and eight terrains. Criteria
// are entered the way the search form takes them, and the search's menus run as a person chooses
// them.
#pragma once

#include "caseform/case_form_state.h"
#include "caseform/command_bar.h"
#include "caseform/record_bar.h"
#include "core/frm_main.h"
#include "search/search_state.h"
#include "tests/caseform/case_form_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace search::testing {

using logon::testing::Row;

class SearchFixture : public caseform::testing::CaseFormFixture {
public:
    SearchFixture() {
        // A second agency beside the seed row, so that the log-on needs no wizard.
        addRows("TblAgency", {{std::string("Columbus PD"), std::string("OH0250000")}});
        jeep = addRows("TblMake", {{std::string("Jeep")}})[0];
        dodge = addRows("TblMake", {{std::string("Dodge")}})[0];
        patrol = addRows("TblActivity", {{std::string("PAT"), std::string("Patrol")}})[0];
        unused = addRows("TblActivity", {{std::string("TRK"), std::string("Tracking")}})[0];
        narcotics = idOf("TblActivity", "NAR");
        areaFirst = idOf("TblAreaType", "First");
        areaSecond = idOf("TblAreaType", "Second");
        // Terrains enough that ticking them all makes a query longer than 256 characters.
        addRows("TblTerrain", {{std::string("Dense urban block")},
                               {std::string("Flat open field")},
                               {std::string("Marsh")},
                               {std::string("Rocky creek bed")},
                               {std::string("Sand dunes")},
                               {std::string("Steep wooded hillside")}});

        nine = addCase("9", rex, "03/15/1999", "1", "0", "1");
        ten = addCase("10", rex, "03/15/1999", "1", "0", "1");
        hundred = addCase("100", rex, "04/01/2000", "1", "0", "0");
        oneil = addCase("O'NEIL-7", rex, "05/05/2005", "0", "1", "1");
        fidoCase = addCase("F-1", fido, "03/15/1999", "1", "0", "1");

        addRows("TblVehicleInfo",
                {vehicleOf(nine, jeep, "ABC 123"), vehicleOf(ten, jeep, "J1"),
                 vehicleOf(ten, jeep, "J2"), vehicleOf(hundred, dodge, "D1"),
                 vehicleOf(oneil, jeep, "50%_*[x"), vehicleOf(fidoCase, dodge, "ZZZ")});
        addRows("TblSuspectInfo", {suspectOf(ten, "O'Brien"), suspectOf(fidoCase, "Smith")});
        addRows("TblDrugInfo",
                {{ten, std::int32_t{1}, 2.0, std::int32_t{1}, 12.5, std::string()},
                 {hundred, std::int32_t{1}, 1.0, std::int32_t{1}, 7.25, std::string()}});
        addRows("TblActivityInfo",
                {{nine, narcotics}, {ten, narcotics}, {hundred, narcotics}, {fidoCase, patrol}});
        addRows("TblAreaTypeInfo", {{nine, areaFirst}, {ten, areaFirst}, {fidoCase, areaSecond}});
        startAsHandler();
    }

    std::int32_t addCase(const std::string& cad, std::int32_t canine, const std::string& date,
                         const std::string& positiveIndication,
                         const std::string& negativeIndication, const std::string& positiveSearch) {
        const std::string no("0");
        return addRows("TblGeneralInfo",
                       {{cad, date, std::string("0600"), std::string("1100"), no, no,
                         positiveIndication, negativeIndication, positiveSearch, no, canine}})[0];
    }
    Row vehicleOf(std::int32_t report, std::int32_t make, const std::string& plate) {
        return {report,
                std::string("2001"),
                make,
                std::int32_t{1},
                std::int32_t{1},
                std::int32_t{1},
                plate,
                ohio,
                std::string("2019"),
                std::string()};
    }
    Row suspectOf(std::int32_t report, const std::string& last) {
        return {report,
                last,
                std::string("Pat"),
                std::string(),
                std::string(),
                std::string(),
                ohio,
                std::string(),
                std::string("1"),
                std::string("0"),
                std::string("0"),
                std::string("1"),
                baker,
                violations[0],
                violations[0],
                std::string()};
    }
    std::int32_t idOf(const std::string& table, const std::string& text) {
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        dao::Recordset rs = db.openRecordset(table, dao::dbOpenTable);
        std::int32_t id = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (std::get<std::string>(rs.fields(1).value()) == text)
                id = std::get<std::int32_t>(rs.fields(0).value());
        rs.close();
        db.close();
        return id;
    }

    // The CAD numbers of every case in the file, in text order.
    std::vector<std::string> casesInFile() {
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        dao::Recordset rs = db.openRecordset("TblGeneralInfo", dao::dbOpenTable);
        std::vector<std::string> cads;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            cads.push_back(std::get<std::string>(rs.fields(1).value()));
        rs.close();
        db.close();
        std::sort(cads.begin(), cads.end());
        return cads;
    }

    // --- The search form --------------------------------------------------------------
    void clearSearch() { user.chooseMenu(main().MnuClearSearch); }
    void searchNow() { user.chooseMenu(main().MnuSearchNow); }
    void hitMiss() { user.chooseMenu(main().MnuHitMiss); }
    void box(int index, const std::string& text) { main().Text1(index).setText(text); }
    void tick(int check) { main().Check1(check).setValue(1); }
    // Ticks the entry of List1(list) whose item data is `id`.
    void tickItem(int list, std::int32_t id) {
        controls::ListBox& l = main().List1(list);
        for (int n = 0; n < l.listCount(); ++n)
            if (l.itemData(n) == id)
                l.setSelected(n, true);
    }
    std::vector<std::string> searchList() {
        std::vector<std::string> entries;
        for (int i = 0; i < main().List3.listCount(); ++i)
            entries.push_back(main().List3.list(i));
        return entries;
    }
    int entryOf(const std::string& cad) {
        for (int i = 0; i < main().List3.listCount(); ++i)
            if (main().List3.list(i) == cad)
                return i;
        return -1;
    }
    void expectInfo(const std::string& text, const std::string& title) {
        fx.host.expectMessage(text, title, controls::vbInformation);
    }
    SearchState& search() { return state(program()); }
    caseform::CaseFormState& form() { return caseform::state(program()); }

    std::int32_t jeep = 0, dodge = 0, patrol = 0, unused = 0, narcotics = 0, areaFirst = 0,
                 areaSecond = 0;
    std::int32_t nine = 0, ten = 0, hundred = 0, oneil = 0, fidoCase = 0;
};

} // namespace search::testing
