// The case form part's program-wide state: whether the form is taking search criteria, the
// lookup combos' add-mode guard and type-ahead memo, the answer to the suspect carry-over
// question, the tab stops a long-text box took away while it has the focus, the date box that
// opened the calendar, the report date range being picked on it, and the hooks the form runs
// into the parts above: the log-off for a viewer, the case picker the loader shows again, the
// end of search entry, and the report run's end-date step with its pending flag.
#pragma once

#include "core/case_form_layout.h"
#include "core/program.h"
#include "platform/controls/host.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace core {
class Procedure;
}

namespace caseform {

// The answers of a Yes/No question, as the suspect carry-over keeps them.
inline constexpr int kAnswerYes = controls::vbYes;
inline constexpr int kAnswerNo = controls::vbNo;

// The calendar's target when no date box opened it.
inline constexpr int kNoCalendarTarget = -1;

struct CaseFormState {
    // The form takes search criteria instead of a case: set by "Clear Search", cleared when the
    // search ends (a log-on, a log-off, a found case, a Cancel, a new case).
    bool SearchEntryMode = false;
    // A search is waiting to run: the criteria are being typed and "Search Now" has not run.
    bool SearchPending = false;
    // Whether a lookup combo's choice is refused while the tab offers "&Add" but nothing is
    // being added: armed at start-up and by every choice that passes, disarmed by every tab
    // change, so that the first choice after a tab change passes.
    bool ComboGuardArmed = false;
    // The answer to "add another entry for this suspect?": 6 keeps the suspect's identity when
    // the suspect tab is blanked and sends the first focus to the arresting officer.
    int SuspectRepeatAnswer = 0;
    // The typed length the lookup combos' type-ahead hands to its own nested run; 0 outside it.
    int Combo1TypedLength = 0;
    // The tab stops a long-text box took away when it got the focus, each with the value it
    // had, given back exactly when the box is left (or, when the box lost the focus without
    // being left, at the next tab change).
    std::vector<std::pair<core::Ref, bool>> TabStopsTaken;
    // The Text1 box that the calendar's picked date goes into: the date box double-clicked last.
    // It keeps its value after the calendar closes; blanking the whole form forgets it.
    int CalendarTargetField = kNoCalendarTarget;
    // The next double-click on the calendar takes the report's start date.
    bool StartDatePending = false;
    // The next double-click on the calendar, with no start date pending, takes the end date.
    bool EndDatePending = false;
    // The report dates taken, "mm/dd/yyyy".
    std::string ReportStartDate;
    std::string ReportEndDate;
    // Filled by the log-on part: the log-off ("&Choose Canine"), which the record bar's
    // "&Cancel"/"&Close" runs for a viewer.
    std::function<void(core::FrmMain& main)> LogOff;
    // Filled by the log-on part: fills the case picker with the current canine's cases and
    // shows it again, when the case loader finds no case under the number asked for.
    std::function<void(core::FrmMain& main)> ShowCasePicker;
    // Filled by the search part: ends search entry (both flags cleared, the search menus as
    // after a Cancel, the search list hidden) when a new case is started on the main tab.
    std::function<void(core::FrmMain& main)> EndSearchEntry;
    // Filled by the reports part: whether a report run is pending; a double-click that would
    // take a report date is then ignored.
    std::function<bool()> ReportRunPending;
    // Filled by the reports part: the end-date step of the calendar's double-click, as steps of
    // the caller's procedure, once the end date is taken and the calendar hidden.
    std::function<void(core::Procedure& p, core::FrmMain& main)> RunDateRange;
};

inline CaseFormState& state(core::Program& program) {
    return program.state<CaseFormState>();
}

} // namespace caseform
