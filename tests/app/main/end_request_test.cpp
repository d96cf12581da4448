// A request from outside to end (a signal, the end of the session), wherever the program
// stands: it closes the main window with the request's unload reason and the exit sequence
// runs once; during the splash it runs before anything was opened; a copy refused at start
// ends without touching the running copy's files; a request while the exit runs, or before
// there is a main window, ends the program at once.
#include "app/frm_main_start_up.h"
#include "app/main/end_request.h"
#include "core/frm_main.h"
#include "platform/controls/events.h"
#include "platform/runtime/folder_lock.h"
#include "tests/app/database_files_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace testsupport;
using core::ProgramEnd;

namespace {

// Makes the request while events run (at a given DoEvents pass) or while a given message box
// is up, as a signal picked up by the event loop would.
class RequestingHost : public ProgramAwareHost {
public:
    int atDoEvents = 0;
    std::string atMessage;
    int unloadMode = controls::vbAppTaskManager;

    void doEvents() override {
        ScriptedHost::doEvents();
        if (atDoEvents > 0 && doEventsCount() == atDoEvents)
            requestEnd(unloadMode);
    }
    int msgBox(const std::string& prompt, int flags, const std::string& title) override {
        const int answer = ScriptedHost::msgBox(prompt, flags, title);
        if (!atMessage.empty() && prompt == atMessage)
            requestEnd(unloadMode);
        return answer;
    }
};

// A program answering requests to end, whose main window notes the unload reason of each
// closing.
struct RequestFixture : BasicProgramFixture<RequestingHost> {
    explicit RequestFixture() {
        setUpUnit(databaseFile());
        wire();
    }
    explicit RequestFixture(const fs::path& shared) : BasicProgramFixture(shared) { wire(); }

    std::vector<int> closings;

private:
    void wire() {
        app::answerEndRequests(*program);
        program->wiring().frmMain.push_back([this](core::FrmMain& main) {
            main.on().queryUnload = [this, queryUnload = main.on().queryUnload](int& cancel,
                                                                                int mode) {
                closings.push_back(mode);
                queryUnload(cancel, mode);
            };
        });
    }
};

TEST(EndRequest, ClosesTheMainWindowWithItsReasonAndTheExitSequenceRunsOnce) {
    for (const int reason : {controls::vbAppTaskManager, controls::vbAppWindows}) {
        SCOPED_TRACE(reason);
        RequestFixture f;
        addCases(f.databaseFile(), 1, 3);
        f.program->frmMain();
        ASSERT_TRUE(f.program->startUp.Db.isOpen());

        EXPECT_THROW(f.host.requestEnd(reason), ProgramEnd);

        EXPECT_EQ(f.closings, std::vector<int>{reason});
        EXPECT_TRUE(f.program->startUp.ExitRunning);
        EXPECT_TRUE(f.program->startUp.Db.isNothing());
        EXPECT_EQ(f.program->existingFrmMain(), nullptr);
        // The exit's file steps ran: the file kept beside holds the database as it was.
        EXPECT_EQ(contentsOf(f.file(db::kTempFileName)), casesNumbered(1, 3));
        EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
        f.host.verify();
    }
}

TEST(EndRequest, DuringTheSplashWaitTheExitRunsBeforeAnythingWasOpened) {
    RequestFixture f;
    f.host.setTime(10.6); // a wait of 1.4 s, 28 passes of DoEvents
    f.host.atDoEvents = 5;
    const std::string database = bytesOf(f.databaseFile());

    EXPECT_THROW(f.program->frmMain(), ProgramEnd);

    EXPECT_EQ(f.host.doEventsCount(), 5) << "the wait ended with the request";
    EXPECT_EQ(f.closings, std::vector<int>{controls::vbAppTaskManager});
    EXPECT_TRUE(f.program->startUp.ExitRunning);
    EXPECT_TRUE(f.program->startUp.Db.isNothing()) << "Start_Up never ran";
    EXPECT_EQ(f.program->existingFrmSplash(), nullptr);
    EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
    EXPECT_EQ(bytesOf(f.databaseFile()), database);
    f.host.verify();
}

TEST(EndRequest, ARefusedCopyEndsWithoutTouchingTheRunningCopysFiles) {
    RequestFixture first;
    addCases(first.databaseFile(), 1, 2);
    first.program->frmMain();
    const std::set<std::string> entries = entriesOf(first.folder);
    {
        RequestFixture second(first.folder);
        second.host.expectMessage(app::kAlreadyRunningText, app::kAlreadyRunningTitle,
                                  controls::vbInformation);
        // The request comes while the refusal's message box is up.
        second.host.atMessage = app::kAlreadyRunningText;

        EXPECT_THROW(second.program->frmMain(), ProgramEnd);

        // Its window closes for the request, and its closing ends the refused copy without the
        // exit sequence's file steps.
        EXPECT_EQ(second.closings.size(), 1u);
        EXPECT_TRUE(second.program->startUp.ExitRunning);
        EXPECT_TRUE(second.program->startUp.Db.isNothing());
        second.host.verify();
    }
    EXPECT_EQ(entriesOf(first.folder), entries);
    EXPECT_TRUE(first.program->startUp.Db.isOpen());
    EXPECT_EQ(contentsOf(first.databaseFile()), casesNumbered(1, 2));
    first.host.verify();
}

TEST(EndRequest, WhileTheExitRunsOrBeforeThereIsAMainWindowItEndsAtOnce) {
    {
        SCOPED_TRACE("while the exit runs");
        RequestFixture f;
        f.program->frmMain();
        f.program->startUp.ExitRunning = true;
        EXPECT_THROW(f.host.requestEnd(controls::vbAppWindows), ProgramEnd);
        EXPECT_TRUE(f.closings.empty());
        EXPECT_TRUE(f.program->startUp.Db.isOpen()) << "the running exit closes it, not this";
        f.host.verify();
    }
    {
        SCOPED_TRACE("before there is a main window");
        RequestFixture f;
        EXPECT_THROW(f.host.requestEnd(controls::vbAppTaskManager), ProgramEnd);
        EXPECT_EQ(f.program->existingFrmMain(), nullptr);
        // It did not ask for the folder's lock, which the program takes as it starts.
        EXPECT_FALSE(runtime::FolderLock(f.folder).refused());
        f.host.verify();
    }
}

} // namespace
