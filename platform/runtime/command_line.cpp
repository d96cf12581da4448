// The tools' command line: see command_line.h.
#include "platform/runtime/command_line.h"

#include <algorithm>
#include <iostream>

namespace runtime {

bool CommandLine::has(std::string_view name) const {
    // True when the name was given at least once, with or without a value; names are compared
    // exactly, so "--PDF" does not match "--pdf".
    return std::any_of(options.begin(), options.end(),
                       [name](const auto& option) { return option.first == name; });
}

std::string CommandLine::value(std::string_view name) const {
    std::string found;
    // The loop keeps overwriting, so "--out a --out b" answers "b"; an option given without a
    // value also answers empty.
    for (const auto& [option, value] : options)
        if (option == name)
            found = value;
    return found;
}

CommandLine readCommandLine(std::span<const std::string> arguments,
                            std::span<const OptionSpec> known) {
    CommandLine line;
    // Help is searched for first so that it wins over an unknown option or a missing value
    // anywhere in the line, even one before it.
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        line.help = true;
        return line;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // A lone "-" and an empty word are operands too.
        if (word.size() < 2 || word[0] != '-') {
            line.operands.push_back(word);
            continue;
        }
        const auto spec = std::find_if(known.begin(), known.end(),
                                       [&word](const OptionSpec& s) { return s.name == word; });
        if (spec == known.end()) {
            line.error = "unknown option " + word;
            return line;
        }
        if (spec->value.empty()) {
            line.options.emplace_back(word, std::string());
            continue;
        }
        // A value may start with a single dash ("-5"), but not with "--".
        if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
            arguments[i + 1].rfind("--", 0) == 0) {
            line.error = "the option " + word + " needs " + std::string(spec->value);
            return line;
        }
        // The pre-increment uses up the value so the loop does not read it again as an operand:
        // {"--pdf", "a.pdf", "x"} gives one option and the operand "x".
        line.options.emplace_back(word, arguments[++i]);
    }
    return line;
}

int refuseCommandLine(std::string_view program, std::string_view message) {
    std::cerr << program << ": " << message << std::endl;
    return 2;
}

std::optional<int> endEarly(const CommandLine& line, std::string_view program,
                            std::string_view usage) {
    if (line.help) {
        std::cout << usage;
        return 0;
    }
    if (!line.error.empty())
        return refuseCommandLine(program, line.error);
    return std::nullopt;
}

} // namespace runtime
