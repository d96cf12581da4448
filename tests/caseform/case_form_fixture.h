// The case form of a started program with a handler (or a viewer) logged on, over a database
// that holds one row or more in every reference table the case form lists (their IDs above
// 32767 where it matters) and a case with three vehicles and one suspect; openCase opens it as
// the case loader does.
#pragma once

#include "tests/caseform/open_case.h"
#include "tests/logon/log_on_fixture.h"

#include <string>

namespace caseform::testing {

using logon::testing::label;
using logon::testing::Row;

inline constexpr std::int32_t kFirstStateId = 40001;
inline const std::string kCaseNumber = "C-100";
inline const std::string kOtherCanineCase = "C-200";

class CaseFormFixture : public ::testing::Test, public logon::testing::ProgramToLogOn {
protected:
    CaseFormFixture() {
        startIdsAt("TblState", kFirstStateId);
        ohio = addRows("TblState", {{std::string("Ohio")}})[0];
        oregon = addRows("TblState", {{std::string("Oregon")}})[0];
        texas = addRows("TblState", {{std::string("Texas")}})[0];
        addRows("TblMake", {{std::string("Ford")}, {std::string("Fiat")}});
        addRows("TblModel", {{std::string("Focus")}});
        addRows("TblColors", {{std::string("Red")}, {std::string("Blue")}});
        addRows("TblBodyStyle", {{std::string("Sedan")}});
        violations =
            addRows("TblViolations", {{std::string("2925.11"), std::string("Possession")},
                                      {std::string("2925.03"), std::string("Trafficking")}});
        addRows("TblDrugs", {{std::string("Cocaine"), 100.0, std::string("g")}});
        addRows("TblParaphernalia", {{std::string("Pipe"), 5.0, std::string("each")}});
        addRows("TblCurrencyType", {{std::string("Cash")}});
        addRows("TblActivity", {{std::string("NAR"), std::string("Narcotics")}});
        for (const char* table :
             {"TblAreaType", "TblGeneralConditions", "TblDirections", "TblLightingConditions",
              "TblTemperature", "TblTerrain", "TblWindType"})
            addRows(table, {{std::string("First")}, {std::string("Second")}});
        baker = addOfficer("Baker", std::string("bark"));
        rex = addCanine("Rex", baker, dao::Value{});
        fido = addCanine("Fido", baker, dao::Value{});
        reportId = addCase(kCaseNumber, rex);
        addRows("TblVehicleInfo", {vehicle(reportId), vehicle(reportId), vehicle(reportId)});
        addRows("TblSuspectInfo",
                {{reportId, std::string("Doe"), std::string("John"), std::string(), std::string(),
                  std::string(), ohio, std::string(), std::string("1"), std::string("0"),
                  std::string("0"), std::string("1"), baker, violations[0], violations[0],
                  std::string()}});
        addCase(kOtherCanineCase, fido);
    }

    std::int32_t addCase(const std::string& cad, std::int32_t canine) {
        const std::string no("0");
        return addRows("TblGeneralInfo",
                       {{cad, std::string("01/15/2020"), std::string("0600"), std::string("1100"),
                         no, no, no, no, no, no, canine}})[0];
    }
    Row vehicle(std::int32_t report) {
        return {report,
                std::string("2001"),
                std::int32_t{1},
                std::int32_t{1},
                std::int32_t{1},
                std::int32_t{1},
                std::string("ABC"),
                ohio,
                std::string("2019"),
                std::string()};
    }

    core::FrmMain& startAsHandler() {
        start();
        logOn("Baker", "Rex", "bark");
        return main();
    }
    core::FrmMain& startAsViewer() {
        start();
        logOn("", "Rex", "");
        return main();
    }

    // The case loader's effect on the case form, for the case with this CAD number.
    void openCase(const std::string& cad = kCaseNumber) {
        openCaseAsTheLoaderDoes(program(), main(), cad);
    }

    std::int32_t ohio = 0, oregon = 0, texas = 0, baker = 0, rex = 0, fido = 0, reportId = 0;
    std::vector<std::int32_t> violations;
};

} // namespace caseform::testing
