// CmdRecords_Click: see record_bar.h. The handler checks what was entered, hands the writing to
// the case store's savers, loader and deletes, and leaves the buttons' states to
// Initalize_Command_Buttoms; the menus it switches itself are those an add or a closed case
// makes unusable.
#include "caseform/record_bar.h"

#include "caseform/blanking.h"
#include "caseform/case_form_state.h"
#include "caseform/case_inputs.h"
#include "caseform/case_loader.h"
#include "caseform/command_bar.h"
#include "caseform/required_fields.h"
#include "caseform/row_navigation.h"
#include "caseform/tab_saving.h"
#include "casestore/case_store_state.h"
#include "casestore/close_recordsets.h"
#include "casestore/savers.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/runtime/text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace caseform {
namespace {

// The main tab's required-field check covers Text1 boxes 0 through this index, both ends included.
constexpr int kMainLastRequired = 9;

using MenuPtr = controls::Menu core::FrmMain::*;

// The menus a save's entry makes usable again, in their order.
constexpr auto kMenusBackAfterAdd = std::to_array<MenuPtr>({
    &core::FrmMain::MnuUpdateCase,
    &core::FrmMain::MnuChooseCanine,
    &core::FrmMain::MnuSecurity,
    &core::FrmMain::MnuSearch,
    &core::FrmMain::MnuFieldReport,
});

// What add mode switched off, kept so that a refused save can leave it as it was.
struct AddModeLimits {
    // The enabled state of each tab of SSTab1, in tab order, as it was before entryStep ran.
    std::vector<bool> tabs;
    // The enabled state of each menu in kMenusBackAfterAdd, at the same positions as in that
    // array.
    std::array<bool, kMenusBackAfterAdd.size()> menus{};

    // Taken in addSaveOrUpdate before entryStep, so it holds the state add mode left, not the one
    // entryStep sets.
    static AddModeLimits of(const core::FrmMain& main) {
        AddModeLimits l;
        for (int t = 0; t < main.SSTab1.tabs(); ++t)
            l.tabs.push_back(main.SSTab1.tabEnabled(t));
        for (std::size_t i = 0; i < kMenusBackAfterAdd.size(); ++i)
            l.menus[i] = (main.*kMenusBackAfterAdd[i]).enabled();
        return l;
    }
    // Writes the snapshot back. The tab count comes from the snapshot, so tabs added since it was
    // taken keep their state.
    void restore(core::FrmMain& main) const {
        for (int t = 0; t < static_cast<int>(tabs.size()); ++t)
            main.SSTab1.setTabEnabled(t, tabs[static_cast<std::size_t>(t)]);
        for (std::size_t i = 0; i < kMenusBackAfterAdd.size(); ++i)
            (main.*kMenusBackAfterAdd[i]).setEnabled(menus[i]);
    }
};

// tabUse and requiredRange look a tab up by this upper-cased caption, so the caption's letter case
// does not matter.
std::string tabKey(const core::FrmMain& main) {
    return runtime::ucase(main.SSTab1.caption());
}

// Both ends are included: setButtons(main, 1, kCancelCloseButton, false) disables every button
// from 1 up to and including the cancel button.
void setButtons(core::FrmMain& main, int first, int last, bool enabled) {
    for (int i = first; i <= last; ++i)
        main.CmdRecords(i).setEnabled(enabled);
}

void allTabsAvailable(core::FrmMain& main) {
    for (int t = 0; t < main.SSTab1.tabs(); ++t)
        main.SSTab1.setTabEnabled(t, true);
}

// Takes title before style, while msgBox takes style before title.
void message(core::FrmMain& main, const char* text, const char* title, int style) {
    main.screen().msgBox(text, style, title);
}

// The entry step of buttons 0 and 1, by the caption of button 0.
void entryStep(core::FrmMain& main) {
    core::Program& program = main.program();
    const std::string& caption = main.CmdRecords(core::kAddSaveButton).caption();
    // "&Save" means an add is under way. All tabs and the menus of kMenusBackAfterAdd are switched
    // on before the save runs, and AddModeLimits::restore takes this back if the save is refused.
    if (caption == kSaveCaption) {
        allTabsAvailable(main);
        for (MenuPtr m : kMenusBackAfterAdd)
            (main.*m).setEnabled(true);
    } else if (caption == kAddCaption && state(program).SearchEntryMode) {
        main.CmdRecords(core::kSearchListButton).setEnabled(false);
        main.List3.setVisible(false);
        main.MnuFieldReport.setEnabled(false);
    } else {
        main.MnuFieldReport.setEnabled(false);
        main.MnuSearch.setEnabled(false);
        main.MnuSecurity.setEnabled(false);
    }
}

// The closing step of buttons 0 and 1.
void closingStep(core::FrmMain& main) {
    // The caption is read after the tab's branch has run, so it reflects what
    // Initalize_Command_Buttoms or the case loader left on the button.
    if (main.CmdRecords(core::kAddSaveButton).caption() == kSaveCaption) {
        main.MnuTables.setEnabled(false);
        main.MnuChooseCanine.setEnabled(false);
    }
    main.MnuUpdateCase.setEnabled(false);
}

// The checks of the main tab's lists and required boxes; false when one refused.
bool mainTabChecked(core::FrmMain& main) {
    // The checks run in this order: activity list, agency list, required boxes. The first refusal
    // ends them, so only one message is shown.
    if (!Check_ListBox(main, listOf(Section::ActivityInfo).index)) {
        message(main, kNoActivityText, kNoActivityTitle, controls::vbCritical);
        return false;
    }
    if (!Check_ListBox(main, listOf(Section::AgencyInfo).index)) {
        message(main, kNoAgencyText, kNoAgencyTitle, controls::vbCritical);
        return false;
    }
    // Check_Required_Fields shows its own message and switches its own menus off when it refuses.
    return Check_Required_Fields(main, 0, kMainLastRequired);
}

// The checks of a section tab: its required boxes, or on the narrative tab a narrative that is
// not empty (blanks pass). False when refused.
bool sectionChecked(core::FrmMain& main, const SectionDef& section) {
    // Only an empty string is refused. A narrative of blanks passes because it is not trimmed
    // here.
    if (section.section == Section::NarrativeInfo) {
        if (!main.Text1(input(Section::NarrativeInfo, "Narrative").index).text().empty())
            return true;
        message(main, kBlankNarrativeText, kBlankNarrativeTitle, controls::vbCritical);
        main.MnuFieldReport.setEnabled(false);
        main.MnuSearch.setEnabled(false);
        main.MnuSecurity.setEnabled(false);
        return false;
    }
    // A tab with no required Text1 column has no range and passes without a check.
    const std::optional<BoxRange> range = requiredRange(tabKey(main));
    return !range || Check_Required_Fields(main, range->first, range->last);
}

// "&Add" on a section tab: the suspect carry-over question, the tab blanked, add mode.
void startRow(core::FrmMain& main, const SectionDef& section) {
    core::Program& program = main.program();
    dao::Recordset& rs = casestore::state(program).rs(section.section);
    // The carry-over question is asked only on the suspect tab and only when the suspect recordset
    // already has at least one row. Otherwise the answer stays kAnswerNo.
    if (section.section == Section::SuspectInfo) {
        CaseFormState& form = state(program);
        form.SuspectRepeatAnswer = kAnswerNo;
        if (rowsOf(rs).rows > 0)
            form.SuspectRepeatAnswer = main.screen().msgBox(
                kSuspectRepeatText, controls::vbYesNo | controls::vbQuestion, kSuspectRepeatTitle);
    }
    // The form is blanked before the buttons are set to their after-add state for this section's
    // recordset.
    Reset_Form(main);
    Initalize_Command_Buttoms(main, rs, kAfterAddOrSave);
}

// Buttons 0 and 1 on the main tab. Returns false when the branch stopped.
bool mainAddSaveOrUpdate(core::FrmMain& main, int Index) {
    core::Program& program = main.program();
    casestore::CaseStoreState& store = casestore::state(program);
    // "Up&date" on the main tab: the checks run, then a save in update mode, then the buttons are
    // refreshed from the LocationInfo recordset.
    if (Index == core::kUpdateButton) {
        if (!mainTabChecked(main) || !Save_Main_Tab(program, main, casestore::kUpdateMode))
            return false;
        Initalize_Command_Buttoms(main, store.rs(Section::LocationInfo), kAfterUpdate);
        message(main, kUpdatedText, kUpdatedTitle, controls::vbInformation);
        return true;
    }
    // A new case was saved. Its CAD number, taken from Text1(0) through runtime::fixedText at
    // db::kCadNumberSize, becomes the case to open, and Command2_Click with 0 then opens it.
    if (main.CmdRecords(core::kAddSaveButton).caption() == kSaveCaption) {
        if (!mainTabChecked(main) || !Save_Main_Tab(program, main, casestore::kAddMode))
            return false;
        store.CaseNumberToOpen = runtime::fixedText(main.Text1(0).text(), db::kCadNumberSize);
        Command2_Click(program, main, 0);
        return true;
    }
    // "&Add" on the main tab: the form is blanked, any pending search is dropped, and the buttons
    // are set from the GeneralInfo recordset.
    Reset_Form(main);
    state(program).SearchPending = false;
    Initalize_Command_Buttoms(main, store.rs(Section::GeneralInfo), kAfterAddOrSave);
    return true;
}

// Buttons 0 and 1 on a section tab. Returns false when the branch stopped, and also after
// "&Add", which ends the handler without the closing step.
bool sectionAddSaveOrUpdate(core::FrmMain& main, const SectionDef& section, int Index) {
    core::Program& program = main.program();
    dao::Recordset& rs = casestore::state(program).rs(section.section);
    if (Index == core::kAddSaveButton &&
        main.CmdRecords(core::kAddSaveButton).caption() != kSaveCaption) {
        startRow(main, section);
        return false;
    }
    // Button 1 saves in update mode. Button 0 reaches this line only while it reads "&Save", so it
    // saves in add mode.
    const int mode = Index == core::kUpdateButton ? casestore::kUpdateMode : casestore::kAddMode;
    if (!sectionChecked(main, section) || !Save_Section_Row(program, main, section.section, mode))
        return false;
    Initalize_Command_Buttoms(main, rs,
                              mode == casestore::kAddMode ? kAfterAddOrSave : kAfterUpdate);
    if (mode == casestore::kUpdateMode)
        message(main, kUpdatedText, kUpdatedTitle, controls::vbInformation);
    return true;
}

// The steps run in this order: the update guard, the end of search entry, the snapshot, entryStep,
// the tab's branch, a restore after a refused save, and closingStep after success.
void addSaveOrUpdate(core::FrmMain& main, int Index) {
    core::Program& program = main.program();
    const TabUse use = tabUse(tabKey(main));
    // "Up&date" on the main tab needs a case to update.
    if (Index == core::kUpdateButton && use.role == TabRole::Main &&
        !casestore::state(program).CaseLoaded)
        return;
    // Read before the branch runs, because a successful save changes the caption.
    const bool saving = main.CmdRecords(core::kAddSaveButton).caption() == kSaveCaption;
    // A new case started on the main tab ends search entry, so the add runs as any add does.
    CaseFormState& form = state(program);
    // EndSearchEntry is a callable held in the form state. It is called only when it is set.
    if (Index == core::kAddSaveButton && use.role == TabRole::Main && !saving &&
        form.SearchEntryMode && form.EndSearchEntry)
        form.EndSearchEntry(main);
    // Must come before entryStep, which switches on the tabs and menus this snapshot keeps.
    const AddModeLimits limits = AddModeLimits::of(main);
    entryStep(main);
    bool done = false;
    switch (use.role) {
    case TabRole::Main:
        done = mainAddSaveOrUpdate(main, Index);
        break;
    case TabRole::RowSection:
        done = sectionAddSaveOrUpdate(main, *use.section, Index);
        break;
    case TabRole::Conditions:
        // On the conditions tab both buttons save the conditions the same way.
        done = Save_Conditions(program, main);
        if (done)
            message(main, kUpdatedText, kUpdatedTitle, controls::vbInformation);
        break;
    // No branch runs here, so done stays false and closingStep is skipped.
    case TabRole::None:
        break;
    }
    // A save still in add mode afterwards was refused: add mode keeps what it switched off.
    if (saving && main.CmdRecords(core::kAddSaveButton).caption() == kSaveCaption)
        limits.restore(main);
    if (done)
        closingStep(main);
}

void deleteRecord(core::FrmMain& main) {
    core::Program& program = main.program();
    casestore::CaseStoreState& store = casestore::state(program);
    const TabUse use = tabUse(tabKey(main));
    bool deleted = false;
    switch (use.role) {
    case TabRole::Main: {
        // The list loses the case deleted, named by its stored CAD number: the CAD box may
        // have been typed over since the case was opened.
        const std::optional<std::string> cad = casestore::Delete_Case(program);
        // No CAD number means nothing was deleted. deleted stays false, so no message is shown,
        // but the Search menu is still switched on below.
        if (!cad)
            break;
        deleted = true;
        main.MnuFieldReport.setEnabled(false);
        // The scan runs backwards so that removeItem does not shift entries not yet visited. Every
        // matching entry is removed, duplicates included.
        for (int i = main.List3.listCount() - 1; i >= 0; --i)
            if (main.List3.list(i) == *cad)
                main.List3.removeItem(i);
        if (main.List3.listCount() == 0) {
            main.List3.setVisible(false);
            main.CmdRecords(core::kSearchListButton).setEnabled(false);
        }
        Reset_Form(main);
        // The bar goes back to offering only "&Add": button 0 is enabled and buttons 1 through
        // kCancelCloseButton are disabled.
        main.CmdRecords(core::kAddSaveButton).setCaption(kAddCaption);
        main.CmdRecords(core::kAddSaveButton).setEnabled(true);
        setButtons(main, 1, core::kCancelCloseButton, false);
        break;
    }
    case TabRole::RowSection: {
        dao::Recordset& rs = store.rs(use.section->section);
        deleted = Delete_Record(program, main, rs);
        // The buttons are refreshed from the recordset whether or not the delete succeeded.
        Initalize_Command_Buttoms(main, rs, kAfterDelete);
        break;
    }
    case TabRole::Conditions:
        deleted = casestore::Delete_Conditions(program);
        Reset_Form(main);
        break;
    // This returns before the Search menu is switched on, so an unknown tab changes nothing.
    case TabRole::None:
        return;
    }
    if (deleted)
        message(main, kDeletedText, kDeletedTitle, controls::vbInformation);
    // Runs after every delete attempt on a known tab, successful or not.
    main.MnuSearch.setEnabled(true);
}

void move(core::FrmMain& main, int Index) {
    const TabUse use = tabUse(tabKey(main));
    // Only row sections have rows to move through. On other tabs the four move buttons do nothing.
    if (use.role != TabRole::RowSection)
        return;
    Reset_Form(main);
    Move_Records(main.program(), main, casestore::state(main.program()).rs(use.section->section),
                 Index);
}

void cancelOrClose(core::FrmMain& main) {
    core::Program& program = main.program();
    casestore::CaseStoreState& store = casestore::state(program);
    CaseFormState& form = state(program);
    controls::CommandButton& addSave = main.CmdRecords(core::kAddSaveButton);
    controls::CommandButton& cancel = main.CmdRecords(core::kCancelCloseButton);
    controls::CommandButton& searchList = main.CmdRecords(core::kSearchListButton);

    // Every path starts by switching the field report off and making all tabs available.
    main.MnuFieldReport.setEnabled(false);
    allTabsAvailable(main);
    // With no officer logged on, the LogOff callback runs if it is set, the focus goes to Combo2,
    // and the rest is skipped.
    if (!program.session.OfficerLoggedOn) {
        main.MnuSearch.setEnabled(true);
        main.MnuChooseCanine.setEnabled(true);
        if (auto& logOff = state(program).LogOff)
            logOff(main);
        main.Combo2.setFocus();
        searchList.setEnabled(false);
        return;
    }
    // Search is active when the search list button is enabled or search entry is on. Both paths
    // below end search entry and clear any pending search.
    if (searchList.enabled() || form.SearchEntryMode) {
        searchList.setEnabled(false);
        if (addSave.caption() != kSaveCaption) {
            searchList.setCaption(kShowSearchListCaption);
            main.List3.setVisible(false);
            main.SSTab1.setTab(0);
            main.MnuUpdateCase.setEnabled(true);
            main.MnuChooseCanine.setEnabled(true);
            main.MnuTables.setEnabled(true);
            main.MnuSecurity.setEnabled(true);
            main.MnuSearchNow.setEnabled(false);
            main.MnuHitMiss.setEnabled(false);
            main.MnuClearSearch.setEnabled(true);
            form.SearchEntryMode = false;
            form.SearchPending = false;
            // Buttons 0 through 6 are shown, disabled and brought to the front. The cancel button
            // is then enabled again, as the last of them.
            for (int i = 0; i <= 6; ++i) {
                main.CmdRecords(i).setVisible(true);
                main.CmdRecords(i).setEnabled(false);
                main.CmdRecords(i).zOrder(0);
            }
            cancel.setEnabled(true);
        } else {
            main.MnuSearchNow.setEnabled(false);
            main.MnuHitMiss.setEnabled(false);
            main.MnuClearSearch.setEnabled(true);
            main.MnuUpdateCase.setEnabled(false);
            // The main tab of a fresh log-on reads "&Save"; search entry ends here all the same.
            form.SearchEntryMode = false;
            form.SearchPending = false;
        }
    } else {
        main.MnuUpdateCase.setEnabled(false);
        main.MnuChooseCanine.setEnabled(false);
        searchList.setEnabled(false);
        main.MnuTables.setEnabled(true);
    }

    // "&Close" closes the open case. CaseRecordsetsOpen is cleared before Close_Recordsets runs,
    // and the function returns without the tab-specific steps below.
    if (cancel.caption() == kCloseCaption) {
        main.MnuUpdateCase.setEnabled(true);
        main.SSTab1.setTab(0);
        cancel.setCaption(kCancelCaption);
        Reset_Form(main);
        addSave.setEnabled(true);
        setButtons(main, 1, core::kCancelCloseButton, false);
        main.List3.setVisible(false);
        main.MnuSecurity.setEnabled(true);
        main.MnuSearch.setEnabled(true);
        main.MnuChooseCanine.setEnabled(true);
        store.CaseRecordsetsOpen = false;
        casestore::Close_Recordsets(program);
        return;
    }

    const TabUse use = tabUse(tabKey(main));
    if (cancel.caption() == kCancelCaption) {
        main.MnuSearch.setEnabled(true);
        main.MnuSecurity.setEnabled(true);
        main.MnuChooseCanine.setEnabled(true);
        main.MnuUpdateCase.setEnabled(true);
        // With no case loaded, cancelling an add leaves only "&Add" enabled. With a case loaded,
        // the bar returns to that case: cancel becomes "&Close" and the field report is switched
        // on.
        if (!store.CaseLoaded) {
            addSave.setCaption(kAddCaption);
            addSave.setEnabled(true);
            setButtons(main, 1, core::kCancelCloseButton, false);
        } else {
            main.MnuUpdateCase.setEnabled(false);
            main.MnuChooseCanine.setEnabled(false);
            addSave.setCaption(kAddCaption);
            main.MnuFieldReport.setEnabled(true);
            cancel.setCaption(kCloseCaption);
            if (use.role == TabRole::RowSection)
                Initalize_Command_Buttoms(main, store.rs(use.section->section), kRefresh);
        }
        Reset_Form(main);
    }
    // A row section is then shown again from its first row, as if the first-row button had been
    // pressed.
    if (use.role == TabRole::RowSection) {
        Reset_Form(main);
        Move_Records(program, main, store.rs(use.section->section), core::kFirstButton);
    } else if (use.role == TabRole::Conditions) {
        Reset_Form(main);
    }
}

void toggleSearchList(core::FrmMain& main) {
    controls::CommandButton& button = main.CmdRecords(core::kSearchListButton);
    // A "&Hide Search List" caption means the list is visible. Pressing the button hides the list
    // and sets the caption to the show caption, and the reverse when the list is hidden.
    const bool hide = button.caption() == kHideSearchListCaption;
    button.setCaption(hide ? kShowSearchListCaption : kHideSearchListCaption);
    main.List3.setVisible(!hide);
}

} // namespace

// The whole dispatch runs as a single step of p. An index outside the nine buttons falls to
// default and does nothing.
void CmdRecords_Click(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "CmdRecords_Click", core::Tail::Standard);
    p.step([&] {
        switch (Index) {
        case core::kAddSaveButton:
        case core::kUpdateButton:
            addSaveOrUpdate(main, Index);
            break;
        case core::kDeleteButton:
            deleteRecord(main);
            break;
        case core::kFirstButton:
        case core::kPreviousButton:
        case core::kNextButton:
        case core::kLastButton:
            move(main, Index);
            break;
        case core::kCancelCloseButton:
            cancelOrClose(main);
            break;
        case core::kSearchListButton:
            toggleSearchList(main);
            break;
        default:
            break;
        }
    });
}

} // namespace caseform
