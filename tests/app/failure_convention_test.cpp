// The failure convention: each error number against each tail (message shown, what runs next,
// SaveSucceeded, whether the program ends), conditionals, nesting, and the end of the program.
#include "core/handle_error.h"
#include "core/procedure.h"
#include "core/program.h"
#include "core/program_end.h"
#include "platform/controls/form.h"
#include "platform/controls/scripted_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using controls::ScriptedHost;

namespace {

constexpr int kCriticalNumber = 3044; // a path error: anything the convention does not know

// Each case builds a fresh host and program, so the message script, ErrorAction and ExitRunning of
// one run never reach the next.
struct Fixture {
    ScriptedHost host;
    core::Program program{host, std::filesystem::temp_directory_path()};
};

// Whether the step after the failing one ran, and whether a ProgramEnd escaped the procedure.
struct Outcome {
    bool nextStepRan = false;
    bool ended = false;
};

// A procedure of three steps whose second fails with `number`.
Outcome runFailing(core::Program& program, int number,
                   const std::function<void(core::Procedure&)>& configure, core::Tail tail,
                   bool* saveSucceeded = nullptr) {
    // The first step is empty, so the failure sits in the middle and the third step shows whether
    // the tail lets execution go on; only ProgramEnd is caught, and any other exception leaves the
    // test.
    Outcome o;
    try {
        core::Procedure p(program, "Sample_Routine", tail, saveSucceeded);
        configure(p);
        p.step([] {});
        p.step([&] { throw runtime::Error(number, "Engine says no"); });
        p.step([&] { o.nextStepRan = true; });
    } catch (const core::ProgramEnd&) {
        o.ended = true;
    }
    return o;
}

// Which of the three message forms the host is scripted to expect, or none at all.
enum class Shown { None, Plain, Required, Critical };

// The text criticalMessage builds for error 3044 raised in Sample_Routine, the routine runFailing
// names; a test below swaps in another routine name.
const std::string kCritical = "This Program is going to terminate due to a critical error.\n"
                              "Call Tech Support with the following information.\n"
                              "Error Number - 3044\nEngine says no\nRoutine - Sample_Routine";

// Scripts the host before the run; host.verify then checks the message arrived with this text,
// title and buttons.
void expect(ScriptedHost& host, Shown shown) {
    switch (shown) {
    case Shown::None:
        break;
    case Shown::Plain:
        host.expectMessage("Engine says no", "Trelmor", controls::vbOKOnly);
        break;
    case Shown::Required:
        host.expectMessage("Engine says no\nThis is a required field.", "EMPTY FIELDS NOT ALLOWED",
                           controls::vbInformation);
        break;
    case Shown::Critical:
        host.expectMessage(kCritical, "PROGRAM HALTED DUE TO A CRITICAL ERROR",
                           controls::vbCritical);
        break;
    }
}

} // namespace

// Under Standard, 3022 shows a plain message, skips the next step and clears the save flag.
// StandardWithout3022 shows the same message and skips the step but leaves the flag true. With
// NoNotIndexedTest, 3015 under RequiredField stops silently instead of going on. Under Short, only
// 3021 goes on.
TEST(FailureConvention, EveryNumberAgainstEveryTail) {
    enum Special { None, NoNotIndexedTest };
    const struct {
        core::Tail tail;
        Special special;
        int number;
        Shown shown;
        bool goesOn;
        bool saveSucceededAfter; // the caller's save flag, starting True
        bool ends;
    } cases[] = {
        {core::Tail::Standard, None, 3015, Shown::None, true, true, false},
        {core::Tail::Standard, None, 3021, Shown::None, true, true, false},
        {core::Tail::Standard, None, 3022, Shown::Plain, false, false, false},
        {core::Tail::Standard, None, 3315, Shown::Plain, false, false, false},
        {core::Tail::Standard, None, kCriticalNumber, Shown::Critical, false, true, true},
        {core::Tail::StandardWithout3022, None, 3015, Shown::None, true, true, false},
        {core::Tail::StandardWithout3022, None, 3021, Shown::None, true, true, false},
        {core::Tail::StandardWithout3022, None, 3022, Shown::Plain, false, true, false},
        {core::Tail::StandardWithout3022, None, 3315, Shown::Plain, false, true, false},
        {core::Tail::StandardWithout3022, None, kCriticalNumber, Shown::Critical, false, true,
         true},
        {core::Tail::RequiredField, None, 3015, Shown::None, true, true, false},
        {core::Tail::RequiredField, None, 3021, Shown::None, true, true, false},
        {core::Tail::RequiredField, None, 3022, Shown::Required, false, true, false},
        {core::Tail::RequiredField, None, 3315, Shown::Required, false, true, false},
        {core::Tail::RequiredField, None, kCriticalNumber, Shown::Critical, false, true, true},
        {core::Tail::RequiredField, NoNotIndexedTest, 3015, Shown::None, false, true, false},
        {core::Tail::RequiredField, NoNotIndexedTest, 3021, Shown::None, true, true, false},
        {core::Tail::RequiredField, NoNotIndexedTest, 3315, Shown::Required, false, true, false},
        {core::Tail::Short, None, 3015, Shown::None, false, true, false},
        {core::Tail::Short, None, 3021, Shown::None, true, true, false},
        {core::Tail::Short, None, 3022, Shown::None, false, true, false},
        {core::Tail::Short, None, 3315, Shown::None, false, true, false},
        {core::Tail::Short, None, kCriticalNumber, Shown::Critical, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tail " << static_cast<int>(c.tail) << " special "
                                          << c.special << " error " << c.number);
        Fixture f;
        // The flag starts true, so a false after the run shows that the tail cleared it.
        bool saveSucceeded = true;
        expect(f.host, c.shown);
        const Outcome o = runFailing(
            f.program, c.number,
            [&](core::Procedure& p) {
                if (c.special == NoNotIndexedTest)
                    p.withoutNotIndexedTest();
            },
            c.tail, &saveSucceeded);
        EXPECT_EQ(o.nextStepRan, c.goesOn);
        EXPECT_EQ(o.ended, c.ends);
        EXPECT_EQ(saveSucceeded, c.saveSucceededAfter);
        // Exactly one message for any shown kind and none otherwise, which also catches a second
        // message.
        EXPECT_EQ(f.host.messages().size(), c.shown == Shown::None ? 0u : 1u);
        f.host.verify();
    }
}

// Both runs share one program, so the second failure overwrites the action word left by the first.
TEST(FailureConvention, ActionWordIsKeptUpperCased) {
    Fixture f;
    runFailing(
        f.program, 3021, [](core::Procedure&) {}, core::Tail::Standard);
    EXPECT_EQ(f.program.startUp.ErrorAction, "RESUME");
    runFailing(
        f.program, 3015, [](core::Procedure&) {}, core::Tail::Standard);
    EXPECT_EQ(f.program.startUp.ErrorAction, "NOT INDEXED");
}

// Under the standard tail, a condition that throws 3021 counts as true. Both the body and the
// later step then run.
TEST(FailureConvention, FailingTestOfAConditionalEntersIt) {
    Fixture f;
    bool inside = false, after = false;
    core::Procedure p(f.program, "Conditional", core::Tail::Standard);
    if (p.test([]() -> bool { throw runtime::Error(3021, "No current record"); }))
        p.step([&] { inside = true; });
    p.step([&] { after = true; });
    EXPECT_TRUE(inside);
    EXPECT_TRUE(after);
    f.host.verify();
}

// Once 3022 has made the procedure leave, step returns false without running and test returns
// false although its lambda would say true. Value returns its fallback (-1 here), while the 7
// taken before the failure stays.
TEST(FailureConvention, LeavingSkipsEveryLaterStepAndValueKeepsWhatWasAssigned) {
    Fixture f;
    f.host.expectMessage("Duplicate", "Trelmor", controls::vbOKOnly);
    core::Procedure p(f.program, "Saver", core::Tail::Standard);
    int steps = 0;
    const int v = p.value<int>([] { return 7; }, 0);
    p.step([&] { throw runtime::Error(3022, "Duplicate"); });
    EXPECT_FALSE(p.step([&] { ++steps; }));
    EXPECT_FALSE(p.test([] { return true; }));
    EXPECT_EQ(p.value<int>([] { return 9; }, -1), -1);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(p.left());
    f.host.verify();
}

// The inner procedure handles its own 3022 under the short tail and leaves silently, so its second
// step is skipped. The outer procedure treats the whole inner call as a step that succeeded. The
// unhandled 3021 falls to the outer standard tail, which resumes.
TEST(FailureConvention, InnerHandlerDealsWithItsOwnFailuresAndCallerGoesOn) {
    Fixture f;
    bool callerWentOn = false, innerRest = false;
    auto inner = [&] {
        core::Procedure q(f.program, "Inner", core::Tail::Short);
        q.step([] { throw runtime::Error(3022, "dup"); }); // short tail: silent leave
        q.step([&] { innerRest = true; });
    };
    auto withoutHandler = [] { throw runtime::Error(3021, "No current record"); };
    core::Procedure p(f.program, "Outer", core::Tail::Standard);
    p.step(inner);
    // Its failure is handled by the outer procedure's tail, not by a handler of its own.
    p.step(withoutHandler); // a failure without a handler counts as the caller's step
    p.step([&] { callerWentOn = true; });
    EXPECT_FALSE(innerRest);
    EXPECT_TRUE(callerWentOn);
    f.host.verify();
}

// The braces end the procedure before the checks. onNotIndexed runs on 3015 under RequiredField,
// and execution then goes on to the next step.
TEST(FailureConvention, SpecialTailsRunTheirOwnActions) {
    Fixture f;
    int disabledRow = -1;
    bool next = false;
    {
        core::Procedure p(f.program, "CmdRecordControls", core::Tail::RequiredField);
        p.onNotIndexed([&] { disabledRow = 4; });
        p.step([] { throw runtime::Error(3015, "No such index"); });
        p.step([&] { next = true; });
    }
    EXPECT_EQ(disabledRow, 4);
    EXPECT_TRUE(next);

    // "END" running the exit sequence directly instead of closing the main window.
    bool exitRan = false;
    // The critical message comes first; then the onEnd action runs, and its ProgramEnd escapes the
    // procedure.
    f.host.expectMessage(kCritical, "PROGRAM HALTED DUE TO A CRITICAL ERROR", controls::vbCritical);
    EXPECT_THROW(
        {
            core::Procedure p(f.program, "Sample_Routine", core::Tail::RequiredField);
            p.onEnd([&] {
                exitRan = true;
                throw core::ProgramEnd{};
            });
            p.step([] { throw runtime::Error(kCriticalNumber, "Engine says no"); });
        },
        core::ProgramEnd);
    EXPECT_TRUE(exitRan);

    // A diverted failure (the exit sequence's error 75) shows nothing and leaves.
    bool diverted = false, after = false;
    {
        core::Procedure p(f.program, "MnuExit_Click", core::Tail::Standard);
        // Returning true for error 75 diverts the failure: no message is scripted for it, and the
        // procedure leaves without running the later step.
        p.onFailure([&](const runtime::Error& e) { return diverted = e.number() == 75; });
        p.step([] { throw runtime::Error(75, "Path/File access error"); });
        p.step([&] { after = true; });
    }
    EXPECT_TRUE(diverted);
    EXPECT_FALSE(after);
    f.host.verify();
}

// The main window's closing runs the exit sequence, which may itself fail critically: the end
// comes once, and an "END" inside the exit sequence does not start it again.
TEST(FailureConvention, EndClosesTheMainWindowAndTheExitSequenceRunsOnce) {
    // runFailing's critical error shows the first message and ends by closing the main window. Its
    // queryUnload stands in for the exit sequence and fails critically in MnuExit_Click, which
    // shows the second message.
    Fixture f;
    controls::Form main(f.program.screen(), "FrmMain");
    f.program.setMainWindow(&main);
    main.show();
    int exitRuns = 0;
    main.on().queryUnload = [&](int&, int) {
        ++exitRuns;
        // Marking the exit sequence as running before its failing step means the critical answer
        // inside it ends the program without closing the main window again, so exitRuns stays 1.
        f.program.startUp.ExitRunning = true;
        core::Procedure p(f.program, "MnuExit_Click", core::Tail::Standard);
        p.step([] { throw runtime::Error(kCriticalNumber, "Engine says no"); });
        throw core::ProgramEnd{}; // not reached: the critical answer ends the program
    };
    f.host.expectMessage(kCritical, "PROGRAM HALTED DUE TO A CRITICAL ERROR", controls::vbCritical);
    std::string exitMessage = kCritical;
    // 14 is the length of "Sample_Routine", the text replaced by the exit routine's name.
    exitMessage.replace(exitMessage.find("Sample_Routine"), 14, "MnuExit_Click");
    f.host.expectMessage(exitMessage, "PROGRAM HALTED DUE TO A CRITICAL ERROR",
                         controls::vbCritical);
    const Outcome o = runFailing(
        f.program, kCriticalNumber, [](core::Procedure&) {}, core::Tail::Standard);
    EXPECT_TRUE(o.ended);
    EXPECT_EQ(exitRuns, 1);
    f.host.verify();
}

// Two fixed lines, then the number, the description and the routine, one per line.
TEST(FailureConvention, CriticalMessageHasFiveLines) {
    EXPECT_EQ(core::criticalMessage(13, "Type mismatch", "Start_Up"),
              "This Program is going to terminate due to a critical error.\n"
              "Call Tech Support with the following information.\n"
              "Error Number - 13\nType mismatch\nRoutine - Start_Up");
}
