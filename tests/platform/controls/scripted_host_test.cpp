// The scripted host: message boxes checked exactly and answered from the script, every box
// logged, script failures impossible to miss, the fake clock and its timed waits, and requests
// to end passed to the program's handler.
#include "fixture.h"

namespace controls::testing {
namespace {

using ScriptedHostTest = ControlsTest;

// The fourth argument of expectMessage is the scripted answer. The second box has none and returns
// vbOK.
TEST_F(ScriptedHostTest, MessageBoxesAreAnsweredFromTheScriptAndLogged) {
    screen.setProgramTitle("Trelmor");
    host.expectMessage("Save changes?", "RECORD UPDATED", vbYesNo + vbQuestion, vbYes);
    host.expectMessage("Done", "Trelmor", vbOKOnly);
    EXPECT_EQ(screen.msgBox("Save changes?", vbYesNo + vbQuestion, "RECORD UPDATED"), vbYes);
    EXPECT_EQ(screen.msgBox("Done"), vbOK);
    // The log keeps every box shown, with its flags and answer stored as plain integers.
    const std::vector<ScriptedHost::Message> expected = {{"Save changes?", "RECORD UPDATED", 36, 6},
                                                         {"Done", "Trelmor", 0, 1}};
    EXPECT_EQ(host.messages(), expected);
}

TEST_F(ScriptedHostTest, ABoxWithoutATitleShowsTheProgramsTitleOnceTheProgramSetsIt) {
    // While no title is set, a box without a title is expected with an empty one. Once a title is
    // set, it fills only missing titles, and a box's own title still wins.
    EXPECT_EQ(screen.programTitle(), "") << "the model has no title of its own";
    host.expectMessage("Before", "", vbOKOnly);
    host.expectMessage("After", "The program", vbInformation);
    host.expectMessage("Own title", "OWN", vbInformation);
    screen.msgBox("Before");
    screen.setProgramTitle("The program");
    EXPECT_EQ(screen.programTitle(), "The program");
    screen.msgBox("After", vbInformation);
    screen.msgBox("Own title", vbInformation, "OWN");
    EXPECT_EQ(host.messages().size(), 3u);
}

TEST_F(ScriptedHostTest, AnyDifferenceFromTheScriptFails) {
    struct Case {
        const char* name;
        std::string text, title;
        int flags;
    };
    // Each case differs from the scripted box in exactly one way: letter case of the text, one
    // blank instead of two, no ampersand, letter case of the title, or an added icon flag. So the
    // match folds none of these.
    const std::vector<Case> cases = {
        {"text", "&Add  First", "T", 0},          {"double blank", "&Add first", "T", 0},
        {"ampersand", "Add  first", "T", 0},      {"title case", "&Add  first", "t", 0},
        {"icon", "&Add  first", "T", vbCritical},
    };
    for (const Case& c : cases) {
        ScriptedHost h;
        h.expectMessage("&Add  first", "T", vbOKOnly);
        // A row equal to the script would prove nothing, so it is reported as a failure of the
        // table itself.
        if (c.text == "&Add  first" && c.title == "T" && c.flags == 0) {
            ADD_FAILURE() << c.name << " is no difference";
            continue;
        }
        // A mismatch throws at once and is kept, so verify throws again. The box is still logged.
        EXPECT_THROW(h.msgBox(c.text, c.flags, c.title), ScriptFailure) << c.name;
        EXPECT_THROW(h.verify(), ScriptFailure) << c.name;
        EXPECT_EQ(h.messages().size(), 1u) << "the box shown is logged";
    }
}

TEST_F(ScriptedHostTest, AnUnexpectedBoxFailsEvenWhenTheExceptionIsCaught) {
    ScriptedHost h;
    try {
        // The host records the failure before throwing, so swallowing the exception cannot hide it
        // from failures() or verify.
        h.msgBox("surprise", vbOKOnly, "X");
    } catch (...) {
        // a careless catch-all in the code under test
    }
    EXPECT_EQ(h.failures().size(), 1u);
    EXPECT_THROW(h.verify(), ScriptFailure);
}

// verify also fails on script left unused: a box never shown, or a queued action never run. An
// empty script passes.
TEST_F(ScriptedHostTest, LeftoversFailVerify) {
    ScriptedHost unseen;
    unseen.expectMessage("never shown", "X", 0);
    EXPECT_THROW(unseen.verify(), ScriptFailure);
    ScriptedHost unrun;
    unrun.queueAction([] {});
    EXPECT_THROW(unrun.verify(), ScriptFailure);
    ScriptedHost clean;
    EXPECT_NO_THROW(clean.verify());
}

TEST_F(ScriptedHostTest, TheClockIsSetAdvancedAndWrapsAtMidnight) {
    host.setToday({1999, 12, 31});
    // Half a second before the end of the day: advancing one second wraps the timer to 0.5, and
    // today moves to the next date, here into a new year.
    host.setTime(86399.5);
    EXPECT_DOUBLE_EQ(screen.timer(), 86399.5);
    host.advance(1.0);
    EXPECT_DOUBLE_EQ(screen.timer(), 0.5);
    EXPECT_EQ(screen.today(), (runtime::Date{2000, 1, 1}));
    // Each doEvents moves the clock by the step and is counted: two steps of 0.25 from 0.5 give
    // 1.0.
    host.setDoEventsStep(0.25);
    screen.doEvents();
    screen.doEvents();
    EXPECT_DOUBLE_EQ(screen.timer(), 1.0);
    EXPECT_EQ(host.doEventsCount(), 2);
    // A time of day must be below 86400; a full day is refused.
    EXPECT_THROW(host.setTime(86400), std::invalid_argument);
}

TEST_F(ScriptedHostTest, ATimedWaitRunsDoEventsStepsUntilItsTimeHasPassed) {
    const struct {
        double start, step, seconds;
        int passes;
        double end;
        runtime::Date today;
    } cases[] = {
        {10.0, 0.25, 1.0, 4, 11.0, {1999, 12, 31}},
        {10.0, 0.25, 0.6, 3, 10.75, {1999, 12, 31}}, // the step past the time ends it
        {86399.5, 0.25, 1.0, 4, 0.5, {2000, 1, 1}},  // across midnight
        {10.0, 5.0, 1.0, 1, 15.0, {1999, 12, 31}},   // one slow pass
        {10.0, 0.0, 1.5, 1, 11.5, {1999, 12, 31}},   // a still clock moves at once
    };
    // waitFor runs doEvents until the clock has moved by at least the wait. For 0.6 s by 0.25, two
    // passes reach 10.5, short of 10.6, and a third ends at 10.75. With step 0, one pass moves the
    // clock straight to 11.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.seconds << " s from " << c.start << " by " << c.step);
        // Each case gets its own host and screen, so counts and waits start from zero, apart from
        // the fixture's host.
        ScriptedHost h;
        Screen s{h};
        h.setToday({1999, 12, 31});
        h.setTime(c.start);
        h.setDoEventsStep(c.step);
        s.waitFor(c.seconds);
        EXPECT_EQ(h.doEventsCount(), c.passes);
        EXPECT_DOUBLE_EQ(h.timer(), c.end);
        EXPECT_EQ(h.today(), c.today);
        EXPECT_EQ(h.waits(), std::vector<double>{c.seconds});
    }
}

TEST_F(ScriptedHostTest, ARequestToEndReachesTheHandlerWithItsReason) {
    // requestEnd tells whether a handler received the request.
    EXPECT_FALSE(host.hasEndRequestHandler());
    EXPECT_FALSE(host.requestEnd(vbAppTaskManager)) << "nobody to ask";
    std::vector<int> reasons;
    host.setEndRequestHandler([&](int mode) { reasons.push_back(mode); });
    EXPECT_TRUE(host.requestEnd(vbAppTaskManager));
    EXPECT_TRUE(host.requestEnd(vbAppWindows));
    EXPECT_EQ(reasons, (std::vector<int>{vbAppTaskManager, vbAppWindows}));
    // What the handler throws (the program's end) comes out of the request.
    host.setEndRequestHandler([](int) { throw std::runtime_error("ended"); });
    EXPECT_THROW(host.requestEnd(vbAppWindows), std::runtime_error);
}

TEST_F(ScriptedHostTest, ScreenMousePointerTextWidthAndPrinter) {
    host.setScreenSize(12000, 9000);
    EXPECT_FLOAT_EQ(screen.width(), 12000);
    EXPECT_FLOAT_EQ(screen.height(), 9000);
    screen.setMousePointer(vbHourglass);
    EXPECT_EQ(host.mousePointer(), vbHourglass);
    EXPECT_EQ(screen.mousePointer(), vbHourglass);
    Form f{screen, "F"};
    // Width grows with the character count: four characters give 4 × 8.25 × 10, and empty text
    // gives 0.
    EXPECT_FLOAT_EQ(f.textWidth("abcd"), 4 * 8.25f * 10);
    EXPECT_FLOAT_EQ(f.textWidth(""), 0);
    CommonDialog dialog{f, "CMDialog1"};
    dialog.setFlags(cdlPDPrintSetup);
    // Every setAction with kActionShowPrinter reaches the host's printer dialog. The second one is
    // answered as cancelled.
    dialog.setAction(kActionShowPrinter);
    host.setPrinterAnswer(false);
    dialog.setAction(kActionShowPrinter); // cancelled, no CancelError: no error
    dialog.setCancelError(true);
    // With CancelError on, a cancelled dialog raises error 32755 instead of returning quietly.
    try {
        dialog.setAction(kActionShowPrinter);
        ADD_FAILURE() << "no error";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), 32755);
    }
    // All three calls reached the host, the cancelled ones included.
    EXPECT_EQ(host.printerDialogsShown(), 3);
    // An action number the dialog does not handle is refused with a runtime error.
    EXPECT_THROW(dialog.setAction(1), runtime::Error);
}

} // namespace
} // namespace controls::testing
