// A main window for a test: a scripted host, the program object over a folder that holds no
// database (the window's design needs none), FrmMain and the user-action API. Every test ends
// by verifying the host's script.
#pragma once

#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/scripted_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace caseform::testing {

class FrmMainTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_NO_THROW(host.verify()); }

    // "Text1(23)" for a control of an array, "Combo2" for a single one.
    static std::string label(const controls::Control& c) {
        return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
    }

    controls::ScriptedHost host;
    core::Program program{host, std::filesystem::temp_directory_path()};
    core::FrmMain form{program, program.screen()};
    controls::User user{program.screen()};
};

} // namespace caseform::testing
