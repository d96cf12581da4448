// The failure convention as a guard: a procedure with an error handler is written as a sequence
// of guarded steps. A failing step goes to Handle_Error; the procedure's tail then goes on with
// the next step, leaves the procedure (every later step is skipped), or ends the program.
//
//     Procedure p(program, "MnuBackup", Tail::Standard);
//     p.step([&] { db.close(); });
//     if (p.test([&] { return files::exists(backup); }))
//         p.step([&] { files::remove(backup); });
//
// A failing test whose answer goes on enters the conditional. A procedure without a handler
// simply lets the error travel to its caller's step. Ending unwinds through ProgramEnd, which no
// guard catches.
#pragma once

#include "platform/runtime/error.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

class Program;

enum class Tail {
    Standard,            // "EXIT SUB" shows the error; a refused save (3022, 3315) clears the
                         // caller's save flag, when the caller gives one
    StandardWithout3022, // as Standard, but the save flag is never touched
    RequiredField,       // "EXIT SUB" shows "This is a required field."
    Short,               // only "END" and "RESUME" act; the others leave silently
};

class Procedure {
public:
    // `routine`: the procedure's name, held where it stands (a literal, or a table of names that
    // outlives the procedure) and copied only when a failure is handled; a procedure is made on
    // every key a box filters, so making one allocates nothing. `saveSucceeded`: the flag that a
    // refused save clears under the standard tail (the case store's SaveSucceeded, given by the
    // procedures that save); nullptr for none.
    Procedure(Program& program, std::string_view routine, Tail tail, bool* saveSucceeded = nullptr);
    Procedure(Program& program, const char* routine, Tail tail, bool* saveSucceeded = nullptr)
        : Procedure(program, std::string_view(routine), tail, saveSucceeded) {}
    // A name that would be gone before the procedure is refused.
    Procedure(Program& program, std::string&& routine, Tail tail,
              bool* saveSucceeded = nullptr) = delete;
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;

    // Special tails.
    // "NOT INDEXED" is not tested: that answer leaves without a message.
    Procedure& withoutNotIndexedTest();
    // "NOT INDEXED" first runs this, then goes on with the next step.
    Procedure& onNotIndexed(std::function<void()> action);
    // "END" runs this instead of closing the main window (it is expected to end the program).
    Procedure& onEnd(std::function<void()> action);
    // Looked at before Handle_Error: when it returns true the failure is dealt with and the
    // procedure is left.
    Procedure& onFailure(std::function<bool(const runtime::Error&)> divert);

    // Runs a step unless the procedure has been left. Returns whether the procedure goes on.
    template <class F> bool step(F&& f) {
        if (left_)
            return false;
        try {
            std::forward<F>(f)();
        } catch (const runtime::Error& e) {
            handle(e);
        }
        return !left_;
    }

    // The test of a conditional: its value, or true when it failed and the answer goes on (the
    // next step is then the first one inside the conditional). False once left.
    template <class F> bool test(F&& f) {
        if (left_)
            return false;
        try {
            return static_cast<bool>(std::forward<F>(f)());
        } catch (const runtime::Error& e) {
            handle(e);
        }
        return !left_;
    }

    // A step that computes a value; `fallback` when it failed or the procedure was left.
    template <class T, class F> T value(F&& f, T fallback) {
        if (left_)
            return fallback;
        try {
            return std::forward<F>(f)();
        } catch (const runtime::Error& e) {
            handle(e);
        }
        return fallback;
    }

    bool left() const { return left_; }
    // Leaves the procedure without a failure (the original Exit Sub between steps).
    void leave() { left_ = true; }

private:
    void handle(const runtime::Error& e);
    [[noreturn]] void end();

    Program& program_;
    std::string_view routine_;
    Tail tail_;
    bool* saveSucceeded_;
    bool testNotIndexed_ = true;
    std::function<void()> onNotIndexed_;
    std::function<void()> onEnd_;
    std::function<bool(const runtime::Error&)> divert_;
    bool left_ = false;
};

} // namespace core
