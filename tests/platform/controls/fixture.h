// The shared test fixture of the control model: a scripted host, the screen, the user-action
// API and an event log that handlers write to, so that tests compare event orders. Every test
// ends by verifying the host's script. Also the check of calls that must fail.
#pragma once

#include "platform/controls/controls.h"
#include "platform/controls/scripted_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace controls::testing {

class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_NO_THROW(host.verify()); }

    // Handlers that log "<name>(<index>).<Event>" for the usual events of a control.
    void logEvents(Control& c) {
        const std::string n = label(c);
        c.on().click = [this, n](int) { log.push_back(n + ".Click"); };
        c.on().dblClick = [this, n](int) { log.push_back(n + ".DblClick"); };
        c.on().change = [this, n](int) { log.push_back(n + ".Change"); };
        c.on().gotFocus = [this, n](int) { log.push_back(n + ".GotFocus"); };
        c.on().lostFocus = [this, n](int) { log.push_back(n + ".LostFocus"); };
        c.on().keyDown = [this, n](int, int& k, int) {
            log.push_back(n + ".KeyDown " + std::to_string(k));
        };
        c.on().keyPress = [this, n](int, int& k) {
            log.push_back(n + ".KeyPress " + std::to_string(k));
        };
        c.on().keyUp = [this, n](int, int& k, int) {
            log.push_back(n + ".KeyUp " + std::to_string(k));
        };
    }
    static std::string label(const Control& c) {
        return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> r;
        r.swap(log);
        return r;
    }

    ScriptedHost host;
    Screen screen{host};
    User user{screen};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The number of a FailingCall that must throw std::logic_error (an error in the program's own
// code or design) instead of the runtime's error.
inline constexpr int kLogicError = -1;

// A call that must fail with the runtime's error `number`, or kLogicError.
struct FailingCall {
    std::string name;
    std::function<void()> call;
    int number;
};

inline void expectErrors(const std::vector<FailingCall>& cases) {
    for (const FailingCall& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.name << ": " << e.description();
        } catch (const ScriptFailure& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        } catch (const std::logic_error& e) {
            EXPECT_EQ(kLogicError, c.number) << c.name << ": " << e.what();
        }
    }
}

} // namespace controls::testing
