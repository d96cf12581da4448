// What the main window's controls carry from design besides their places: captions, tooltips,
// state flags and colours, and the order of the controls outside the tabs in the tab sequence.
#include "core/case_form_layout.h"
#include "core/control_refs.h"

#include <array>

namespace core {

namespace {

using namespace refs;
using enum controls::Style;

// The field labels are blank until start-up writes the column names; the narrative's label
// is never bound, and the check boxes carry a placeholder until then.
constexpr std::string_view kCheckPlaceholder = "Check1";

// Only the controls named here get a design caption: Label1 0..59 are all absent except 47, so
// they start blank. The twelve check boxes, Check1 0..11 as kCheck1Count gives, all take the
// placeholder. An & puts the access key on the letter after it, so "Up&date" is reached with
// Alt+D.
constexpr auto kCaptions = std::to_array<Caption>({
    {{"Label1", 47}, "Narrative"},
    {{"Label1", 200}, "ACTIVITY TYPE"},
    {{"Label1", 201}, "ASSISTING AGENCIES"},
    {{"Label1", 202}, "ACTIVITY LOCATION"},
    {X(0), kCheckPlaceholder},
    {X(1), kCheckPlaceholder},
    {X(2), kCheckPlaceholder},
    {X(3), kCheckPlaceholder},
    {X(4), kCheckPlaceholder},
    {X(5), kCheckPlaceholder},
    {X(6), kCheckPlaceholder},
    {X(7), kCheckPlaceholder},
    {X(8), kCheckPlaceholder},
    {X(9), kCheckPlaceholder},
    {X(10), kCheckPlaceholder},
    {X(11), kCheckPlaceholder},
    {{"Frame2", 0}, "Area Type"},
    {{"Frame2", 1}, "General Conditions"},
    {{"Frame2", 2}, "Wind Direction"},
    {{"Frame2", 3}, "Lighting Conditions"},
    {{"Frame2", 4}, "Temperature"},
    {{"Frame2", 5}, "Terrain"},
    {{"Frame2", 6}, "Wind Type"},
    {CR(kAddSaveButton), "&Add"},
    {CR(kUpdateButton), "Up&date"},
    {CR(kDeleteButton), "De&lete"},
    {CR(kFirstButton), "|<<"},
    {CR(kPreviousButton), "<"},
    {CR(kNextButton), ">"},
    {CR(kLastButton), ">>|"},
    {CR(kCancelCloseButton), "&Cancel"},
    {CR(kSearchListButton), "S&how Search List"},
    {one("FraCaseNo"), "Select a case to update by single clicking on it then click the OK button"},
    {{"Command2", 0}, "OK"},
    {{"Command2", 1}, "Cancel"},
    {one("Frame1"), "Chose a canine then log on"},
    {{"Label2", 0}, "Officer Name "},
    {{"Label2", 1}, "Canine Name "},
    {{"Label2", 2}, "Password "},
    {one("Command1"), "OK"},
});

// Tooltips run tab by tab in the tabs' order, then the record command bar and the log-on frame. A
// box with a combo laid over it has no tooltip of its own. The tooltip goes on the combo, which
// lies in front of it, such as C(1) over T(12) on the Vehicle page and C(14) over T(9) on the Main
// page.
constexpr auto kToolTips = std::to_array<ToolTip>({
    // Main.
    {T(0), "Enter your case number here."},
    {T(1), "Enter the date of the case or double click to select a date from a calendar."},
    {T(2), "Enter the time you started this search ( Example - 0600 )."},
    {T(3), "Enter the time you finished the search ( Example - 1100 )."},
    {X(0), "Click here if this was a scheduled search."},
    {X(1), "Click here if this was a requested search."},
    {X(2), "Click here if the canine gave a positive indication."},
    {X(3), "Click here if the canine did NOT give an indication."},
    {X(4), "Click here if this was a positive search."},
    {X(5), "Click here if this was a negative search."},
    {LB(1), "Select all the activity types that apply."},
    {LB(0), "Select any agencies that you were assisting."},
    {T(4), "Enter the common name of the location where this activity took place."},
    {T(5), "Enter the legal address."},
    {T(6), "Enter the legal address."},
    {T(7), "Enter the legal address."},
    {T(8), "Enter the city."},
    {C(14), "Select the State from this drop down list."},
    {T(10), "Enter the zip code."},
    // Vehicle.
    {T(11), "Enter the 4 digit year of the vehicle."},
    {C(1), "Select the Make of the vehicle from the list."},
    {C(2), "Select the Model of the vehicle from the list."},
    {C(3), "Select the Color of the vehicle from the list."},
    {C(4), "Select the Body Style of the vehicle from the list."},
    {T(16), "Enter the license plate number of the vehicle."},
    {C(5), "Select the state of the license plate from the list."},
    {T(18), "Enter the 4 digit year of the license plate."},
    {T(19), "Enter the VIN number of the vehicle."},
    // Suspect.
    {T(20), "Enter the LAST name of the suspect."},
    {T(21), "Enter the FIRST name of the suspect."},
    {T(22), "Enter the MIDDLE name or initial of the suspect."},
    {T(23), "Enter the Date of Birth of the suspect or double click to choose a date from the "
            "calendar."},
    {T(24), "Enter the drivers license number of the suspect."},
    {C(6), "Select the state issuing the drivers license from the list."},
    {T(26), "Enter the suspects Social Security Number."},
    {X(6), "Click here if suspect is a Male."},
    {X(7), "Click here if the suspect is a Female."},
    {X(8), "Click here if the suspect was arrested."},
    {X(9), "Click here if the suspect was NOT arrested."},
    {C(7), "Select the Arresting agency from the list if applicable."},
    {C(8), "Select the Statute Code from the list if applicable."},
    {C(9), "Select the Violation from the list if applicable."},
    {T(30), "Enter the Citation number if applicable."},
    // Conditions.
    {LB(2), "Select Area Types by clicking on all that apply."},
    {LB(3), "Select General Conditions by clicking on all that apply."},
    {LB(4), "Select Wind Direction by clicking on the direction."},
    {LB(5), "Select Lighting Conditions by clicking on all that apply."},
    {LB(6), "Select Temperature by clicking on all that apply."},
    {LB(7), "Select Terrain by clicking on all that apply."},
    {LB(8), "Select Wind Types by clicking on all that apply."},
    // Drugs.
    {C(10), "Select the type of drug from this drop down list."},
    {C(11), "Select the Unit of Measure for this drug from the drop down list."},
    {T(32), "Enter the quantity of the above drug that was found."},
    {T(34), "This is a calculated field based on the drug table ( value X quantity found).  "},
    {T(35), "Enter the location where the above drug was found. "},
    // Narrative.
    {T(47), "Enter your narrative here."},
    // Missing Person.
    {T(48), "Enter the LAST name of the Missing person."},
    {T(49), "Enter the FIRST name of the missing person."},
    {T(50), "Enter the MIDDLE initial or the MIDDLE name of the missing person."},
    {T(51), "Enter the DATE of BIRTH of the missing person or double click this box to see a "
            "calendar to choose from.."},
    {X(10), "Click here if the missing person is a MALE."},
    {X(11), "Click here is the missing person is a FEMALE."},
    {T(52), "Enter the RACE of the missing person."},
    {T(53), "Enter the HEIGHT of the missing person (Example: 5' 8\")."},
    {T(54), "Enter the WEIGHT of the missing person in whole pounds."},
    {C(16), "Select the HAIR COLOR of the missing person from the list."},
    {C(17), "Select the EYE COLOR of the missing person from the list."},
    {T(57), "Enter the Date the missing person was last seen or double click this box to see a "
            "calendar to choose from. "},
    {T(58), "Enter the LOCATION where the missing person was last seen."},
    {T(59), "Enter any EXTRA INFORMATION about this missing person."},
    // Paraphernalia.
    {C(12), "Select the Paraphernalia Type from this drop down list."},
    {T(37), "Enter the quantity of paraphernalia found. "},
    {T(38), "This is a calculated field based on Paraphernalia table (value X quantity found).  "},
    {T(39), "Enter the location where the paraphernalia was found. "},
    // Currency. Nothing computes the currency value: the user types it.
    {C(13), "Select the type of currency found from the drop down list. "},
    {T(41), "Enter the quantity of currency found. "},
    {T(42), "Enter the value of the currency found."},
    {T(43), "Enter the location where the currency was found. "},
    // Confiscation.
    {T(44), "Enter the ITEM that was confiscated."},
    {T(45), "Enter the quantity of this item that was confiscated."},
    {T(46), "Enter the VALUE of the item that was confiscated."},
    // The record command bar.
    {CR(kAddSaveButton), "Click here to add this record."},
    {CR(kUpdateButton), "Click here to update the current record."},
    {CR(kDeleteButton), "Click here to delete the current record."},
    {CR(kCancelCloseButton), "Click here to cancel operation. "},
    {CR(kFirstButton), "Click here to move to the first record."},
    {CR(kPreviousButton), "Click here to move to the previous record."},
    {CR(kNextButton), "Click here to move to the next record."},
    {CR(kLastButton), "Click here to move to the last record."},
    // The log-on frame.
    {one("Combo2"), "Select the canines' handler, if you are just viewing then leave this "
                    "box blank."},
    {C(kCanineList), "Select the canine name you are working with."},
    {one("TxtPassword"), "Enter your password here."},
    {one("Command1"), "Select OK when you have finished selecting your name, canine name and "
                      "you have entered your password."},
});

// Which caption names which input for a screen reader: each field's label its box, the
// headings their lists, the condition frames theirs, the log-on frame's labels its inputs, the
// case picker its list. A lookup combo takes its box's label when start-up lays it over the box.
constexpr auto makeCaptionPairs() {
    // The size is the count of writes below: 60 label-box pairs, 2 headings, 7 condition frames, 3
    // log-on labels and the case picker, 73 in all. Changing the writes means changing this sum;
    // fewer writes would leave default-built pairs at the end of the span.
    std::array<CaptionPair, 60 + 2 + 7 + 3 + 1> pairs{};
    // n is the next free slot and reaches 73 once every write below has run.
    std::size_t n = 0;
    // Label1(i) names Text1(i) for each of the sixty boxes, kText1Count, which are the same
    // indices the layout places side by side.
    for (int i = 0; i < 60; ++i)
        pairs[n++] = {L(i), T(i)};
    // The indices cross: the ACTIVITY TYPE heading, Label1(200), names List1(1), and ASSISTING
    // AGENCIES, Label1(201), names List1(0). This matches the layout, which puts List1(1) under
    // the first heading and List1(0) under the second.
    pairs[n++] = {L(200), LB(1)};
    pairs[n++] = {L(201), LB(0)};
    // Frame2(i) names List1(i + 2): Frame2(0), Area Type, gets List1(2), and Frame2(6), Wind Type,
    // gets List1(8), the last of kList1Count's nine; List1 0 and 1 belong to the main tab.
    for (int i = 0; i < 7; ++i)
        pairs[n++] = {F2(i), LB(i + 2)};
    // The log-on labels pair in order: Label2(0) with the officer combo, Label2(1) with Combo1(0),
    // which is kCanineList, and Label2(2) with the password box.
    pairs[n++] = {{"Label2", 0}, one("Combo2")};
    pairs[n++] = {{"Label2", 1}, C(0)};
    pairs[n++] = {{"Label2", 2}, one("TxtPassword")};
    // Combo1(15) is kCaseList; the picker frame's own caption names it.
    pairs[n++] = {one("FraCaseNo"), C(15)};
    return pairs;
}
// Built once during compilation; captionPairs() returns a span over it.
constexpr auto kCaptionPairs = makeCaptionPairs();

// Both bounds at -1 name a single control that is not an array member, such as SSTab1 or Text2, in
// place of a range.
constexpr int kSingle = -1;

// Each entry applies its flags, joined with |, to members first through last inclusive, so
// {"Label1", 0, 59} right-aligns all sixty field labels against their boxes. Combo1 0..17 covers
// all eighteen combos of kCombo1Count and List1 0..8 all nine check-box lists. The bar's ranges 0,
// 1..6 and 7..8 cover each of its nine buttons once.
constexpr auto kDesignStates = std::to_array<DesignState>({
    {"SSTab1", kSingle, kSingle, Hidden | NoTabStop},
    {"Label1", 0, 59, RightAligned},
    {"Label1", 200, 202, Heading},
    {"Label2", 0, 2, RightAligned},
    // The unit of measure lies hidden under the drug value, its combo is never shown.
    {"Text1", 33, 33, Hidden | Locked},
    {"Label1", 33, 33, Hidden},
    {"Combo1", 11, 11, Hidden},
    // The computed drug and paraphernalia values.
    {"Text1", 34, 34, Locked},
    {"Text1", 38, 38, Locked},
    // Where the drug, the paraphernalia, the currency was found; the narrative; extra
    // information on a missing person.
    {"Text1", 35, 35, MultiLine},
    {"Text1", 39, 39, MultiLine},
    {"Text1", 43, 43, MultiLine},
    {"Text1", 47, 47, MultiLine},
    {"Text1", 59, 59, MultiLine},
    {"Combo1", 0, 17, Sorted},
    {"Combo2", kSingle, kSingle, Sorted},
    {"List1", 0, 8, Sorted | CheckBoxes},
    {"List2", kSingle, kSingle, Sorted | Hidden},
    {"List3", kSingle, kSingle, Sorted | Hidden},
    // The record command bar: only "&Add" can be pressed, buttons 0 to 6 wait for a log-on.
    {"CmdRecords", 0, 0, Hidden},
    {"CmdRecords", 1, 6, Hidden | Disabled},
    {"CmdRecords", 7, 8, Disabled},
    {"Text2", kSingle, kSingle, Locked | NoTabStop},
    {"FraCaseNo", kSingle, kSingle, Hidden},
    {"Calendar1", kSingle, kSingle, Hidden},
    {"TxtPassword", kSingle, kSingle, Password},
});

// Only these three controls take a colour from design: List1(0) and List1(1), the agencies and
// activity types, and the search list List3.
constexpr auto kBackColors = std::to_array<BackColor>({
    {LB(0), controls::kYellow},
    {LB(1), controls::kYellow},
    {one("List3"), kSearchListColor},
});

// Eighteen controls in sequence order: the log-on frame's four controls first, then the calendar,
// then the bar's buttons with the case picker's list and two buttons woven between them. So Tab
// goes from Update to the case list, then Delete, then the picker's OK. Text2 and SSTab1 are
// absent and carry NoTabStop; List2 is absent too.
constexpr auto kOutsideTabSequence = std::to_array<Ref>({
    one("Combo2"),
    C(kCanineList),
    one("TxtPassword"),
    one("Command1"),
    one("Calendar1"),
    CR(kAddSaveButton),
    CR(kUpdateButton),
    C(kCaseList),
    CR(kDeleteButton),
    {"Command2", 0},
    CR(kCancelCloseButton),
    {"Command2", 1},
    CR(kFirstButton),
    CR(kPreviousButton),
    CR(kNextButton),
    CR(kLastButton),
    one("List3"),
    CR(kSearchListButton),
});

} // namespace

// Each accessor returns a span over a constexpr array of this file; the arrays have static
// storage, so the spans stay valid for the whole run of the program.
std::span<const CaptionPair> captionPairs() {
    return kCaptionPairs;
}

std::span<const Caption> captions() {
    return kCaptions;
}

std::span<const ToolTip> toolTips() {
    return kToolTips;
}

std::span<const DesignState> designStates() {
    return kDesignStates;
}

std::span<const BackColor> backColors() {
    return kBackColors;
}

// The span's order is the tab sequence itself: reordering kOutsideTabSequence changes where Tab
// moves among these controls.
std::span<const Ref> outsideTabSequence() {
    return kOutsideTabSequence;
}

} // namespace core
