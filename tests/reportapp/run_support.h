// Running the built report program as a script or a shell runs it: after shell words that set
// limits, another user or its surroundings, its standard error kept outside the folders it
// writes in; and whether what it wrote there is the one line a failure writes.
#pragma once

#include "report_fixture.h"
#include "tests/app/database_files_support.h"

namespace reportapp::testing {

inline RunResult runAfter(const std::string& before, const std::vector<std::string>& arguments) {
    const std::filesystem::path streams = testsupport::newTempFolder("pdf-streams");
    std::string command = before + " " + shellQuoted(TRELMOR_REPORTS_PROGRAM);
    for (const std::string& a : arguments)
        command += " " + shellQuoted(a);
    command += " 2>" + shellQuoted((streams / "err").string());
    const int raw = std::system(("sh -c " + shellQuoted(command)).c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.errors = testsupport::bytesOf(streams / "err");
    std::filesystem::remove_all(streams);
    return r;
}

inline bool oneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

} // namespace reportapp::testing
