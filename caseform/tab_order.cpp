// Set_Tab_Stops and Set_Tab_Order: see tab_order.h. Each tab's order is a table of steps run
// in their order, so that a failing step is answered by the failure convention and the next
// step still runs. A step names its input by the case column entered in it.
#include "caseform/tab_order.h"

#include "caseform/case_inputs.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "platform/runtime/text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace caseform {

namespace {

using namespace core::refs;

// Each Act is one way a step can change a control's tab behaviour; run applies it.
enum class Act {
    Stop,          // becomes a tab stop
    Unstop,        // becomes no tab stop
    Place,         // takes a place in the tab sequence
    StopThenPlace, // becomes a tab stop, then takes its place
};

// place is read only by Place and StopThenPlace. Stop and Unstop leave it at -1.
struct Step {
    Act act;
    core::Ref control;
    int place = -1;
};

// A tab's caption paired with the steps Set_Tab_Order runs, in order, when that tab is shown.
struct TabOrder {
    std::string_view caption; // upper-cased
    std::span<const Step> steps;
};

constexpr Step stop(core::Ref r) {
    return {Act::Stop, r};
}
constexpr Step place(core::Ref r, int n) {
    return {Act::Place, r, n};
}
// Gives the tab stop before the place, the same order run uses.
constexpr Step stopAt(core::Ref r, int n) {
    return {Act::StopThenPlace, r, n};
}

// The section helpers are consteval, so each step's control is resolved from its section and
// column name while compiling.
consteval core::Ref general(std::string_view column) {
    return input(Section::GeneralInfo, column);
}
consteval core::Ref location(std::string_view column) {
    return input(Section::LocationInfo, column);
}
consteval core::Ref vehicle(std::string_view column) {
    return input(Section::VehicleInfo, column);
}
consteval core::Ref suspect(std::string_view column) {
    return input(Section::SuspectInfo, column);
}
consteval core::Ref drug(std::string_view column) {
    return input(Section::DrugInfo, column);
}
consteval core::Ref missingPerson(std::string_view column) {
    return input(Section::MissingPersonInfo, column);
}
consteval core::Ref paraphernalia(std::string_view column) {
    return input(Section::ParaphernaliaInfo, column);
}
consteval core::Ref currency(std::string_view column) {
    return input(Section::CurrencyInfo, column);
}
consteval core::Ref confiscated(std::string_view column) {
    return input(Section::ConfiscatedInfo, column);
}
// Places are given in ascending order, 0 to 18, so each later place lands behind those already
// given and leaves them where they are. Tab walks from the CAD number through the dates, searches
// and times, then to the activity list (10), the agency list (11) and the location boxes. The
// stops come after the places, and their order does not change the walk.
constexpr auto kMain = std::to_array<Step>({
    place(general("CAD Number"), 0),
    place(general("Date"), 1),
    place(general("Scheduled Search"), 2),
    place(general("Called Out Search"), 3),
    place(general("Positive Indication"), 4),
    place(general("Negative Indication"), 5),
    place(general("Positive Search"), 6),
    place(general("Negative Search"), 7),
    place(general("Start Time"), 8),
    place(general("End Time"), 9),
    place(listOf(Section::ActivityInfo), 10),
    place(listOf(Section::AgencyInfo), 11),
    place(location("Common Name"), 12),
    place(location("Address 1"), 13),
    place(location("Address 2"), 14),
    place(location("Address 3"), 15),
    place(location("City"), 16),
    place(location("State"), 17),
    place(location("Zip Code"), 18),
    stop(location("State")),
    stop(general("CAD Number")),
    stop(general("Date")),
    stop(general("Start Time")),
    stop(general("End Time")),
    stop(location("Common Name")),
    stop(location("Address 1")),
    stop(location("Address 2")),
    stop(location("Address 3")),
    stop(location("City")),
    stop(location("Zip Code")),
    stop(listOf(Section::AgencyInfo)),
    stop(listOf(Section::ActivityInfo)),
    stop(general("Scheduled Search")),
    stop(general("Called Out Search")),
    stop(general("Positive Indication")),
    stop(general("Negative Indication")),
    stop(general("Positive Search")),
    stop(general("Negative Search")),
});

// Tab starts at the vehicle year, although the year is the sixth input given a stop. After the
// year it runs through make, model, colour and body style, then the license number, state, plate
// year and VIN.
constexpr auto kVehicle = std::to_array<Step>({
    stop(vehicle("Make")),
    stop(vehicle("Model")),
    stop(vehicle("Color")),
    stop(vehicle("Body Style")),
    stop(vehicle("State")),
    stop(vehicle("Vehicle Year")),
    stop(vehicle("License Number")),
    stop(vehicle("License Plate Year")),
    stop(vehicle("VIN")),
    place(vehicle("Vehicle Year"), 0),
    place(vehicle("Make"), 1),
    place(vehicle("Model"), 2),
    place(vehicle("Color"), 3),
    place(vehicle("Body Style"), 4),
    place(vehicle("License Number"), 5),
    place(vehicle("State"), 6),
    place(vehicle("License Plate Year"), 7),
    place(vehicle("VIN"), 8),
});

// The five name and licence inputs take places 0 to 4. State Licensed and Soc Sec follow at 5 and
// 6. The sex and arrested check boxes, which get their tab stops only through stopAt, take places
// 7 to 10. They are followed by officer, statute and violation at 11 to 13, and the citation
// number last at 14.
constexpr auto kSuspect = std::to_array<Step>({
    stopAt(suspect("Last Name"), 0),
    stopAt(suspect("First Name"), 1),
    stopAt(suspect("Middle Initial / Name"), 2),
    stopAt(suspect("Date of Birth"), 3),
    stopAt(suspect("Drivers License Number"), 4),
    stop(suspect("Soc Sec")),
    stop(suspect("Citation Number")),
    stop(suspect("State Licensed")),
    stop(suspect("Arresting Officer")),
    stop(suspect("Statute Code")),
    stop(suspect("Violation")),
    place(suspect("State Licensed"), 5),
    place(suspect("Soc Sec"), 6),
    stopAt(suspect("Male"), 7),
    stopAt(suspect("Female"), 8),
    stopAt(suspect("Arrested / Yes"), 9),
    stopAt(suspect("Arrested / No"), 10),
    stopAt(suspect("Arresting Officer"), 11),
    stopAt(suspect("Statute Code"), 12),
    stopAt(suspect("Violation"), 13),
    place(suspect("Citation Number"), 14),
});

// The seven condition lists become places 0 to 6, each given its tab stop just before its place.
constexpr auto kConditions = std::to_array<Step>({
    stopAt(listOf(Section::AreaTypeInfo), 0),
    stopAt(listOf(Section::GeneralConditionsInfo), 1),
    stopAt(listOf(Section::DirectionsInfo), 2),
    stopAt(listOf(Section::LightingConditionsInfo), 3),
    stopAt(listOf(Section::TemperatureInfo), 4),
    stopAt(listOf(Section::TerrainInfo), 5),
    stopAt(listOf(Section::WindTypeInfo), 6),
});

// The unit-of-measure combo is never shown, so Tab goes from the quantity to the location.
constexpr auto kDrugs = std::to_array<Step>({
    stop(drug("Quantity")),
    stop(drug("Location Found")),
    stop(drug("Name")),
    stop(drug("Unit Of Measure")),
    place(drug("Name"), 0),
    place(drug("Quantity"), 1),
    place(drug("Unit Of Measure"), 2),
    place(drug("Location Found"), 3),
});

// The narrative box is reached by a click or from the program only.
constexpr auto kNarrative = std::to_array<Step>({
    {Act::Unstop, input(Section::NarrativeInfo, "Narrative")},
    place(input(Section::NarrativeInfo, "Narrative"), 0),
});

// All fourteen inputs get stops before any place is given. In the walk, the two sex check boxes
// come at 4 and 5, straight after the date of birth, and the extra information comes last at 13.
constexpr auto kMissingPerson = std::to_array<Step>({
    stop(missingPerson("Last Name")),
    stop(missingPerson("First Name")),
    stop(missingPerson("Middle Initial/Name")),
    stop(missingPerson("Date of Birth")),
    stop(missingPerson("Race")),
    stop(missingPerson("Height")),
    stop(missingPerson("Weight in Pounds")),
    stop(missingPerson("Date Last Seen")),
    stop(missingPerson("Location Last Seen")),
    stop(missingPerson("Extra Information")),
    stop(missingPerson("Hair Color")),
    stop(missingPerson("Eye Color")),
    stop(missingPerson("Sex / Male")),
    stop(missingPerson("Sex / Female")),
    place(missingPerson("Last Name"), 0),
    place(missingPerson("First Name"), 1),
    place(missingPerson("Middle Initial/Name"), 2),
    place(missingPerson("Date of Birth"), 3),
    place(missingPerson("Sex / Male"), 4),
    place(missingPerson("Sex / Female"), 5),
    place(missingPerson("Race"), 6),
    place(missingPerson("Height"), 7),
    place(missingPerson("Weight in Pounds"), 8),
    place(missingPerson("Hair Color"), 9),
    place(missingPerson("Eye Color"), 10),
    place(missingPerson("Date Last Seen"), 11),
    place(missingPerson("Location Last Seen"), 12),
    place(missingPerson("Extra Information"), 13),
});

// The combo takes place 0 last: whatever held place 0 moves behind it, and is no tab stop.
constexpr auto kParaphernalia = std::to_array<Step>({
    stop(paraphernalia("Quantity")),
    stop(paraphernalia("Location Found")),
    place(paraphernalia("Quantity"), 1),
    place(paraphernalia("Location Found"), 2),
    place(paraphernalia("Paraphernalia Type"), 0),
    stop(paraphernalia("Paraphernalia Type")),
});

// This follows the paraphernalia pattern. Quantity, value and location take places 1 to 3, and the
// currency type combo then takes place 0. Whatever held 0 moves behind the combo and is no tab
// stop, so Tab walks type, quantity, value, location.
constexpr auto kCurrency = std::to_array<Step>({
    stop(currency("Quantity")),
    stop(currency("Value")),
    stop(currency("Location Found")),
    place(currency("Quantity"), 1),
    place(currency("Value"), 2),
    place(currency("Location Found"), 3),
    place(currency("Currency Type"), 0),
    stop(currency("Currency Type")),
});

// The item, its quantity and its value take places 0, 1 and 2, in that order.
constexpr auto kConfiscation = std::to_array<Step>({
    stopAt(confiscated("Item Confiscated"), 0),
    stopAt(confiscated("Quantity"), 1),
    stopAt(confiscated("Value"), 2),
});

// Compared in this order; the first equal caption decides.
constexpr auto kTabOrders = std::to_array<TabOrder>({
    {"MAIN", kMain},
    {"VEHICLE", kVehicle},
    {"SUSPECT", kSuspect},
    {"CONDITIONS", kConditions},
    {"DRUGS", kDrugs},
    {"PARAPHERNALIA", kParaphernalia},
    {"CURRENCY", kCurrency},
    {"NARRATIVE", kNarrative},
    {"CONFISCATION", kConfiscation},
    {"MISSING PERSON", kMissingPerson},
});

// Applies one step to the control its Ref names on the form.
void run(core::FrmMain& form, const Step& s) {
    controls::Control& c = form.control(s.control);
    switch (s.act) {
    case Act::Stop:
        c.setTabStop(true);
        return;
    case Act::Unstop:
        c.setTabStop(false);
        return;
    case Act::Place:
        c.setTabIndex(s.place);
        return;
    case Act::StopThenPlace:
        c.setTabStop(true);
        c.setTabIndex(s.place);
        return;
    }
}

} // namespace

// Each control is cleared in its own step, so one index that fails does not keep the rest from
// losing their stops. Combo1 starts at index 1, so Combo1(0) keeps whatever tab stop it had.
void Set_Tab_Stops(core::FrmMain& form) {
    core::Procedure p(form.program(), "Set_Tab_Stops", core::Tail::Standard);
    for (int i = 0; i <= 59; ++i)
        p.step([&] { form.Text1(i).setTabStop(false); });
    for (int i = 1; i <= 17; ++i)
        p.step([&] { form.Combo1(i).setTabStop(false); });
    for (int i = 0; i <= 8; ++i)
        p.step([&] { form.List1(i).setTabStop(false); });
    for (int i = 0; i <= 11; ++i)
        p.step([&] { form.Check1(i).setTabStop(false); });
    p.step([&] { form.Combo2.setTabStop(true); });
    p.step([&] { form.TxtPassword.setTabStop(true); });
}

// Set_Tab_Stops runs first, so only the steps of the matching tab give tab stops back.
void Set_Tab_Order(core::FrmMain& form) {
    core::Procedure p(form.program(), "Set_Tab_Order", core::Tail::Standard);
    p.step([&] { Set_Tab_Stops(form); });
    const std::string tab =
        p.value([&] { return runtime::ucase(form.SSTab1.caption()); }, std::string());
    for (const TabOrder& order : kTabOrders) {
        if (order.caption != tab)
            continue;
        for (const Step& s : order.steps)
            p.step([&] { run(form, s); });
        // Only the first matching entry runs.
        return;
    }
}

} // namespace caseform
