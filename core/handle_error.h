// The one error routine every procedure's handler calls: it classifies a failure by its number
// and answers with an action word, showing the critical message for every unexpected number.
#pragma once

#include "platform/runtime/error.h"

#include <string>

namespace core {

class Program;

// The action words.
inline constexpr const char* kNotIndexed = "NOT INDEXED";
inline constexpr const char* kResume = "RESUME";
inline constexpr const char* kExitSub = "EXIT SUB";
inline constexpr const char* kEnd = "END";

// The engine's numbers the convention rides over.
enum BenignError : int {
    kNoSuchIndex = 3015,
    kNoCurrentRecord = 3021,
    kDuplicateKey = 3022,
    kEmptyTextRefused = 3315,
};

inline constexpr const char* kCriticalTitle = "PROGRAM HALTED DUE TO A CRITICAL ERROR";

// The critical message: five lines joined by a line feed.
std::string criticalMessage(int number, const std::string& description, const std::string& routine);

std::string Handle_Error(Program& program, const runtime::Error& error,
                         const std::string& description, const std::string& routine);

} // namespace core
