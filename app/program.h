// The program object: the host, the screen and the program-wide state, grouped by the part of
// the program that owns it. There is no global state: a test builds a fresh Program over a
// temporary folder and drives it through user actions.
#pragma once

#include "db/schema.h"
#include "platform/controls/host.h"
#include "platform/controls/screen.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {
class Form;
}
namespace runtime {
class FolderLock;
}

namespace app {

class FrmMain;
class FrmSplash;
class FrmAbout;

// State of the database and start-up part: the open database and its workspace, the
// reference-table record set and the scratch record set, the failure convention's last answer,
// and whether the exit sequence is running (an "END" inside it must not start it again).
struct StartUpState {
    dao::Workspace Ws;
    dao::Database Db;
    dao::Recordset Rs;
    dao::Recordset LookupRs;
    std::string ErrorAction;
    bool ExitRunning = false;
};

// State of the log-on part.
struct LogOnState {
    std::int32_t CurrentCanineID = 0;
    std::string CurrentOfficer; // up to 40 characters
    std::string LogonPassword;  // up to 10 characters, upper-cased
    bool OfficerLoggedOn = false;
};

// State of the case form part that start-up sets.
struct CaseFormState {
    bool ComboGuardArmed = false;
};

// State of the search part that start-up sets.
struct SearchState {
    bool SearchEntryMode = false;
    bool SearchPending = false;
};

// The case store: the nineteen section record sets of the case shown, in the order in which
// they are closed, and the values the other parts read.
struct CaseStoreState {
    dao::Recordset RsGeneralInfo, RsActivityInfo, RsAgencyInfo, RsLocationInfo, RsVehicleInfo,
        RsSuspectInfo, RsDrugInfo, RsParaphernaliaInfo, RsCurrencyInfo, RsNarrativeInfo,
        RsConfiscatedInfo, RsLightingConditionsInfo, RsGeneralConditionsInfo, RsDirectionsInfo,
        RsAreaTypeInfo, RsTemperatureInfo, RsTerrainInfo, RsWindTypeInfo, RsMissingPersonInfo;
    std::int32_t CurrentReportID = 0;
    std::string CaseNumberToOpen = runtime::fixedText("", db::kCadNumberSize);
    bool CaseLoaded = false;
    bool CaseRecordsetsOpen = false;
    bool SaveSucceeded = false;

    // The nineteen, in their fixed order.
    std::array<dao::Recordset*, 19> sectionRecordsets() {
        return {&RsGeneralInfo,
                &RsActivityInfo,
                &RsAgencyInfo,
                &RsLocationInfo,
                &RsVehicleInfo,
                &RsSuspectInfo,
                &RsDrugInfo,
                &RsParaphernaliaInfo,
                &RsCurrencyInfo,
                &RsNarrativeInfo,
                &RsConfiscatedInfo,
                &RsLightingConditionsInfo,
                &RsGeneralConditionsInfo,
                &RsDirectionsInfo,
                &RsAreaTypeInfo,
                &RsTemperatureInfo,
                &RsTerrainInfo,
                &RsWindTypeInfo,
                &RsMissingPersonInfo};
    }
};

class Program {
public:
    Program(controls::Host& host, std::filesystem::path folder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    controls::Host& host() const { return host_; }
    controls::Screen& screen() { return screen_; }
    const std::filesystem::path& folder() const { return folder_; }
    // A file of the program folder under any spelling the program writes ("\TRELTEMPBK.mdb").
    std::filesystem::path path(std::string_view name) const;

    // The main window, once created; closing it runs the exit sequence.
    controls::Form* mainWindow() const { return mainWindow_; }
    void setMainWindow(controls::Form* form) { mainWindow_ = form; }

    // Ends the program the way an "END" answer does: closes (unloads) the main window, whose
    // closing handler runs the exit sequence; when that is already running, or nothing ended
    // the program, ends it directly. Never returns.
    [[noreturn]] void closeMainWindowAndEnd();

    // The program's windows, one instance each, created on first use (windows.cpp). Creating
    // the main window is the program's start: its load shows the splash, which prepares the
    // main window and shows it.
    FrmMain& frmMain();
    FrmSplash& frmSplash();
    FrmAbout& frmAbout();
    // The instances as they stand: nullptr before the first use and after the release.
    FrmMain* existingFrmMain() const { return frmMain_.get(); }
    FrmSplash* existingFrmSplash() const { return frmSplash_.get(); }
    FrmAbout* existingFrmAbout() const { return frmAbout_.get(); }
    // The exit sequence's release of the windows, in its order. The release runs inside the
    // windows' own handlers, so the objects are kept until the program object goes.
    void releaseWindows();
    // The about window's unload: the next use creates a new instance.
    void releaseFrmAbout();

    // Whether another copy of the program was running in this program folder when this copy
    // started. The first call decides it and takes the folder's lock for the program's life.
    bool previousInstance();

    StartUpState startUp;
    LogOnState logOn;
    CaseFormState caseForm;
    CaseStoreState store;
    SearchState search;

private:
    controls::Host& host_;
    controls::Screen screen_;
    std::filesystem::path folder_;
    controls::Form* mainWindow_ = nullptr;
    std::unique_ptr<runtime::FolderLock> instanceLock_;
    std::optional<bool> previousInstance_;
    // Declared after the screen, so that the windows go before it.
    std::unique_ptr<FrmMain> frmMain_;
    std::unique_ptr<FrmSplash> frmSplash_;
    std::unique_ptr<FrmAbout> frmAbout_;
    std::vector<std::unique_ptr<controls::Form>> releasedWindows_;
};

} // namespace app
