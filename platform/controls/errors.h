// The numbered errors the control model raises, as the runtime's error value. Every misuse of a
// control comes back as one of these, never as a crash.
#pragma once

#include "platform/runtime/error.h"

namespace controls {

enum ControlError : int {
    kInvalidProcedureCall = runtime::kInvalidProcedureCall, // 5: e.g. focus refused
    kControlArrayElementMissing = 340,
    kControlArrayElementLoaded = 360,
    kInvalidPropertyValue = 380,
    kInvalidPropertyArrayIndex = 381,
    kTextReadOnly = 383, // Text of a drop-down list that is no entry
    kFormAlreadyShown = 400,
    kModalFormShown = 401, // a modeless Show while a modal form runs
    kPropertyNotSupported = 438,
    kCancelError = 32755, // a common dialog cancelled while its CancelError is set
    kInvalidRowValue = 30009,
    kInvalidColValue = 30010,
};

// Throws runtime::Error with the number and its standard description.
[[noreturn]] void raise(int number);

} // namespace controls
