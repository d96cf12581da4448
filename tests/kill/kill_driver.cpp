// The program as the kill suite runs it: the whole program (every part attached) over a program
// folder, driven through user actions with a scripted host as a person drives it, doing one
// kind of work again and again until it is killed or has done it `count` times. Each piece of
// work is reported on the report pipe once it is done, so the suite knows what was committed
// before the kill. A message nobody expected, or any other failure, is reported and ends the
// driver with code 3.
//   kill_driver <save|delete|backup|compaction|exit|tableupdate|start> <program-folder> <count>
#include "caseform/record_bar.h"
#include "core/frm_main.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "core/program_end.h"
#include "logon/log_on.h"
#include "platform/controls/scripted_host.h"
#include "platform/controls/user_actions.h"
#include "reftables/messages.h"
#include "reftables/window_state.h"
#include "tests/kill/kill_workload.h"
#include "tools/database_generator.h"
#include "wiring/attach_parts.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace killsuite;

namespace {

void report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(kReportFd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(4);
}

class Driver {
public:
    explicit Driver(const std::filesystem::path& folder)
        : program_(host_, folder), user_(program_.screen()) {
        wiring::attachParts(program_);
        main_ = &program_.frmMain();
        checked("start-up");
        report("up");
    }

    core::FrmMain& main() { return *main_; }

    // Everything the host saw was expected, and every expected message came.
    void checked(const std::string& what) {
        try {
            host_.verify();
        } catch (const std::exception& e) {
            throw std::runtime_error(what + ": " + e.what());
        }
    }

    void logOnAsHandler() {
        user_.pick(main().Combo2, tools::handlerName(kCanine));
        user_.pick(main().Combo1(0), tools::canineName(kCanine));
        user_.typeInto(main().TxtPassword, tools::handlerPassword(kCanine));
        user_.click(main().Command1);
        checked("log-on");
        if (!main().MnuUpdateCase.enabled())
            throw std::runtime_error("the handler was not logged on");
    }
    void logOnAsAdministrator() {
        user_.typeInto(main().TxtPassword, logon::kAccessWord);
        user_.click(main().Command1);
        checked("log-on");
        if (!main().MnuBackup.enabled())
            throw std::runtime_error("the administrator was not logged on");
    }

    // The case picker opened from its menu; the number of cases it lists.
    int openPicker() {
        user_.chooseMenu(main().MnuUpdateCase);
        return main().Combo1(15).listCount();
    }
    void openCase(const std::string& cad) {
        openPicker();
        user_.pick(main().Combo1(15), cad);
        user_.click(main().Command2(0));
        if (main().Text1(0).text() != cad)
            throw std::runtime_error("case " + cad + " was not opened");
    }

    void bar(int button) { user_.click(main().CmdRecords(button)); }
    void tab(int number) { user_.clickTab(main().SSTab1, number); }
    void boxes(std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [i, text] : values)
            main().Text1(i).setText(text);
    }

    // One save of the save workload for case n: typed and saved with the bar's buttons.
    void save(int n, SaveStep step) {
        switch (step) {
        case SaveStep::MainTab:
            tab(0);
            if (main().CmdRecords(0).caption() == caseform::kAddCaption)
                bar(0);
            main().Text1(0).setText(savedCaseNumber(n));
            boxes({{1, "02/03/2021"},
                   {2, "0800"},
                   {3, "0930"},
                   {4, "Mall"},
                   {5, "1 Main St"},
                   {8, "Dayton"},
                   {9, "2"},
                   {10, "45402"}});
            main().Check1(0).setValue(1);
            main().List1(1).setSelected(0, true);
            main().List1(1).setSelected(1, true);
            main().List1(0).setSelected(1, true);
            bar(0);
            break;
        case SaveStep::FirstVehicle:
        case SaveStep::SecondVehicle:
            tab(1);
            bar(0);
            boxes({{11, "2001"},
                   {12, "1"},
                   {13, "1"},
                   {14, "1"},
                   {15, "1"},
                   {16, step == SaveStep::FirstVehicle ? "ABC123" : "XYZ789"},
                   {17, "2"},
                   {18, "2019"},
                   {19, "VIN1"}});
            bar(0);
            break;
        case SaveStep::Suspect:
            tab(2);
            bar(0);
            boxes({{20, "Doe"},
                   {21, "Jane"},
                   {23, "01/02/1990"},
                   {25, "2"},
                   {27, "2"},
                   {28, "2"},
                   {29, "2"},
                   {30, "CIT-9"}});
            main().Check1(7).setValue(1);
            main().Check1(8).setValue(1);
            bar(0);
            break;
        case SaveStep::Narrative:
            tab(5);
            bar(0);
            boxes({{47, "The canine gave a final response at the trunk."}});
            bar(0);
            break;
        case SaveStep::Conditions:
            tab(3);
            for (int list = 2; list <= 8; ++list)
                main().List1(list).setSelected(0, true);
            host_.expectMessage(caseform::kUpdatedText, caseform::kUpdatedTitle,
                                controls::vbInformation);
            bar(1);
            break;
        }
        checked("save " + std::to_string(static_cast<int>(step)) + " of " + savedCaseNumber(n));
        if (main().CmdRecords(0).caption() != caseform::kAddCaption)
            throw std::runtime_error("a save of " + savedCaseNumber(n) + " was refused");
    }

    void deleteCase(const std::string& cad) {
        openCase(cad);
        tab(0);
        host_.expectMessage(caseform::kDeletedText, caseform::kDeletedTitle,
                            controls::vbInformation);
        bar(2);
        checked("delete of " + cad);
        // The delete leaves "Update Case" off, as opening the case had set it; a person gets it
        // back with "Add" and "Cancel".
        bar(0);
        bar(7);
        if (!main().MnuUpdateCase.enabled())
            throw std::runtime_error("\"Update Case\" stays off after the delete of " + cad);
    }

    void maintenance(Moment m) {
        if (m == Moment::Backup) {
            host_.expectMessage("Database was successfully compacted and backed up.",
                                "COMPACT & BACK UP SUCCESSFUL", controls::vbInformation);
            user_.chooseMenu(main().MnuBackup);
        } else {
            host_.expectMessage("Database was successfully compacted.", "COMPACT SUCCESSFUL",
                                controls::vbInformation);
            user_.chooseMenu(main().MnuCompact);
        }
        checked(nameOf(m));
    }

    // The update workload in the reference-table window: the drugs table opened from the
    // "&Tables" menu, then `count` updates, each reported once its message has come; the work
    // runs inside the modal window and ends with "&Close".
    void updateReferenceRows(int count) {
        host_.queueAction([this, count] {
            core::FrmTables* window = program_.existingFrmTables();
            if (window == nullptr || !window->visible())
                throw std::runtime_error("the reference-table window did not open");
            core::FrmTables& w = *window;
            report("ready");
            for (int n = 0; n < count; ++n) {
                const int id = updatedRow(n);
                showRow(w, id);
                controls::TextBox& box = w.TxtTable(kUpdatedColumn);
                user_.selectText(box, 0, static_cast<int>(box.text().size()));
                user_.type(updatedText(n));
                host_.expectMessage(reftables::kUpdatedText, reftables::kUpdatedTitle,
                                    controls::vbInformation);
                user_.click(w.CmdRecordControls(reftables::kUpdate));
                checked("update " + std::to_string(n) + " of row " + std::to_string(id));
                if (box.text() != updatedText(n))
                    throw std::runtime_error("row " + std::to_string(id) + " shows \"" +
                                             box.text() + "\" after its update");
                report("updated " + std::to_string(id) + " " + std::to_string(n));
            }
            user_.click(w.CmdRecordControls(reftables::kClose));
        });
        user_.chooseMenu(main().MnuDrugs);
        checked("the drugs table");
    }

    // "Exit" from the File menu: the exit sequence, which ends the program.
    void exit() {
        try {
            user_.chooseMenu(main().MnuExit);
        } catch (const core::ProgramEnd&) {
            checked("exit");
            return;
        }
        throw std::runtime_error("the exit sequence did not end the program");
    }

private:
    // Shows the row with this ID in the boxes: "&List", then a double-click on its grid row.
    void showRow(core::FrmTables& w, int id) {
        user_.click(w.CmdRecordControls(reftables::kList));
        controls::Grid& grid = w.MSFlexGrid1;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 0) == std::to_string(id)) {
                user_.pickCell(grid, r, 0, true);
                break;
            }
        checked("the list");
        if (w.TxtTable(0).text() != std::to_string(id))
            throw std::runtime_error("row " + std::to_string(id) + " could not be shown");
    }

    controls::ScriptedHost host_;
    core::Program program_;
    controls::User user_;
    core::FrmMain* main_ = nullptr;
};

void runMoment(Moment moment, const std::filesystem::path& folder, int count) {
    Driver d(folder);
    switch (moment) {
    case Moment::CaseSave:
        d.logOnAsHandler();
        report("ready");
        for (int n = 0; n < count; ++n) {
            for (int s = 0; s < kSaveSteps; ++s) {
                d.save(n, static_cast<SaveStep>(s));
                report("saved " + std::to_string(n) + " " + std::to_string(s));
            }
            d.bar(7); // the case closed
        }
        break;
    case Moment::CaseDelete: {
        d.logOnAsHandler();
        // The picker lists the canine's generated cases in the order of their CAD numbers.
        report("ready");
        int deleted = 0;
        for (int k = 1; k <= kCases && deleted < count; ++k)
            if (k % 2 == 1) { // the first canine's cases
                d.deleteCase(tools::cadNumber(k));
                report("deleted " + tools::cadNumber(k));
                ++deleted;
            }
        break;
    }
    case Moment::Backup:
    case Moment::Compaction:
        d.logOnAsAdministrator();
        report("ready");
        for (int n = 0; n < count; ++n) {
            d.maintenance(moment);
            report(std::string(nameOf(moment)) + " " + std::to_string(n));
        }
        break;
    case Moment::ReferenceTableUpdate:
        d.logOnAsAdministrator();
        d.updateReferenceRows(count); // reports "ready" once the window is open
        break;
    case Moment::Exit:
        d.logOnAsHandler();
        d.openCase(tools::cadNumber(1));
        report("ready");
        d.exit();
        break;
    case Moment::Start:
        d.logOnAsHandler();
        report("ready");
        report("cases " + std::to_string(d.openPicker()));
        d.checked("the case picker");
        d.exit();
        break;
    }
    report("done");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kill_driver <moment> <program-folder> <count>\n";
        return 2;
    }
    const std::string name = argv[1];
    for (Moment m : {Moment::CaseSave, Moment::CaseDelete, Moment::Backup, Moment::Compaction,
                     Moment::Exit, Moment::ReferenceTableUpdate, Moment::Start})
        if (name == nameOf(m)) {
            try {
                runMoment(m, argv[2], std::atoi(argv[3]));
                return 0;
            } catch (const std::exception& e) {
                report(std::string("failed ") + e.what());
            } catch (const core::ProgramEnd&) {
                report("failed: the program ended while it was at work");
            } catch (...) {
                report("failed with an exception of no known kind");
            }
            return 3;
        }
    std::cerr << "kill_driver: no moment " << name << "\n";
    return 2;
}
