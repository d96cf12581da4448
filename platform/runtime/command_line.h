// The command line of the project's tools, read whole before a tool does anything: "--help",
// wherever it stands, asks for the usage and wins over anything wrong in the line; every other
// word that begins with "-" is an option the tool must know, given with its value when it takes
// one; the rest are operands. The first thing wrong ends the reading.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

struct OptionSpec {
    std::string_view name;  // "--pdf"
    std::string_view value; // what its value is, as a message says it ("a file name"); empty:
                            // the option takes no value
};

struct CommandLine {
    bool help = false;
    std::vector<std::pair<std::string, std::string>> options; // as given, in order
    std::vector<std::string> operands;
    std::string error; // what is wrong, in one line; empty when nothing is

    bool has(std::string_view name) const;
    // The value last given to the option; empty when it was not given.
    std::string value(std::string_view name) const;
};

// A value that is missing, empty or itself an option ("--pdf --help") is refused.
CommandLine readCommandLine(std::span<const std::string> arguments,
                            std::span<const OptionSpec> known);

// The message of a file name given empty, which names no file.
inline constexpr std::string_view kFileNameNeeded = "a file name is needed";

// One line "<program>: <message>" on the standard error; answers 2, the exit status of a wrong
// command line.
int refuseCommandLine(std::string_view program, std::string_view message);

// The end of a run that asked for help or was given a wrong line: the usage on the standard
// output and 0, or the one line of refuseCommandLine and 2. nullopt when the tool goes on.
std::optional<int> endEarly(const CommandLine& line, std::string_view program,
                            std::string_view usage);

} // namespace runtime
