// The failure convention's guard: see procedure.h.
#include "core/procedure.h"

#include "core/handle_error.h"
#include "core/program.h"
#include "core/program_end.h"
#include "platform/runtime/text.h"

#include <cstdio>

namespace core {

namespace {
constexpr const char* kRequiredFieldLine = "This is a required field.";
constexpr const char* kRequiredFieldTitle = "EMPTY FIELDS NOT ALLOWED";
} // namespace

Procedure::Procedure(Program& program, std::string_view routine, Tail tail, bool* saveSucceeded)
    : program_(program), routine_(routine), tail_(tail), saveSucceeded_(saveSucceeded) {}

Procedure& Procedure::withoutNotIndexedTest() {
    testNotIndexed_ = false;
    return *this;
}

Procedure& Procedure::onNotIndexed(std::function<void()> action) {
    onNotIndexed_ = std::move(action);
    return *this;
}

Procedure& Procedure::onEnd(std::function<void()> action) {
    onEnd_ = std::move(action);
    return *this;
}

Procedure& Procedure::onFailure(std::function<bool(const runtime::Error&)> divert) {
    divert_ = std::move(divert);
    return *this;
}

// While the exit sequence is running, the onEnd action is skipped so that an "END" inside it does
// not start the sequence again. closeMainWindowAndEnd always throws ProgramEnd, so this never
// returns.
void Procedure::end() {
    if (onEnd_ && !program_.startUp.ExitRunning)
        onEnd_();
    program_.closeMainWindowAndEnd();
}

// A divert that returns true takes the failure before Handle_Error runs. Then nothing is logged or
// shown, and ErrorAction keeps its last answer.
void Procedure::handle(const runtime::Error& e) {
    if (divert_ && divert_(e)) {
        left_ = true;
        return;
    }
    // The statement and the engine's own message are for whoever debugs, never for a window.
    if (!e.detail().empty())
        std::fprintf(stderr, "%.*s: error %d: %s [%s]\n", static_cast<int>(routine_.size()),
                     routine_.data(), e.number(), e.description().c_str(), e.detail().c_str());
    std::string& answer = program_.startUp.ErrorAction;
    // The answer is upper-cased and stored in ErrorAction before the tests, so the comparisons
    // below match the upper-case action words.
    answer = runtime::ucase(Handle_Error(program_, e, e.description(), std::string(routine_)));

    // Under the short tail, "END" ends the program and "RESUME" goes on. Every other answer, "EXIT
    // SUB" included, leaves without a message.
    if (tail_ == Tail::Short) {
        if (answer == kEnd)
            end();
        if (answer != kResume)
            left_ = true;
        return;
    }
    // left_ stays false, so the step's caller goes on with the next step after the action.
    if (answer == kNotIndexed && testNotIndexed_) {
        if (onNotIndexed_)
            onNotIndexed_();
        return;
    }
    if (answer == kExitSub) {
        controls::Screen& screen = program_.screen();
        // Only the standard tail can clear the save flag. RequiredField takes this branch and
        // StandardWithout3022 fails the test below.
        if (tail_ == Tail::RequiredField) {
            screen.msgBox(e.description() + "\n" + kRequiredFieldLine, controls::vbInformation,
                          kRequiredFieldTitle);
        } else {
            screen.msgBox(e.description(), controls::vbOKOnly);
            // A refused save never counts as a success, so a chain of savers stops.
            if (tail_ == Tail::Standard && saveSucceeded_ != nullptr &&
                (e.number() == kDuplicateKey || e.number() == kEmptyTextRefused))
                *saveSucceeded_ = false;
        }
        left_ = true;
        return;
    }
    if (answer == kEnd)
        end();
    // left_ stays false, so step returns true and test returns true, entering the conditional.
    if (answer == kResume)
        return;
    left_ = true; // an answer no test matched ("NOT INDEXED" where it is not tested)
}

} // namespace core
