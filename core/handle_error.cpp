// The error routine: see handle_error.h.
#include "core/handle_error.h"

#include "core/program.h"

namespace core {

// Joins the number, the description and the routine under two fixed lines, so error 3000 in
// "MnuBackup" gives "Error Number - 3000", then the description, then "Routine - MnuBackup".
std::string criticalMessage(int number, const std::string& description,
                            const std::string& routine) {
    return "This Program is going to terminate due to a critical error.\n"
           "Call Tech Support with the following information.\n"
           "Error Number - " +
           std::to_string(number) + "\n" + description + "\nRoutine - " + routine;
}

// Both a duplicate key (3022) and a refused empty text (3315) answer "EXIT SUB". Any number
// outside the four benign ones is critical.
std::string Handle_Error(Program& program, const runtime::Error& error,
                         const std::string& description, const std::string& routine) {
    switch (error.number()) {
    case kNoSuchIndex:
        return kNotIndexed;
    case kNoCurrentRecord:
        return kResume;
    case kDuplicateKey:
    case kEmptyTextRefused:
        return kExitSub;
    default:
        // The message box is shown before "END" is returned, so the user sees the number before
        // the caller ends the program.
        program.screen().msgBox(criticalMessage(error.number(), description, routine),
                                controls::vbCritical + controls::vbOKOnly, kCriticalTitle);
        return kEnd;
    }
}

} // namespace core
