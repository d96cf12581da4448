// Descriptions of the control model's error numbers: see errors.h.
#include "platform/controls/errors.h"

#include <string>

namespace controls {

namespace {
// Maps each ControlError number to its standard message. Any number not listed, including a
// program's own error numbers, gets the generic application-defined text, so a description always
// exists.
const char* describe(int number) {
    switch (number) {
    case kInvalidProcedureCall:
        return "Invalid procedure call or argument";
    case kControlArrayElementMissing:
        return "Control array element doesn't exist";
    case kControlArrayElementLoaded:
        return "Object already loaded";
    case kInvalidPropertyValue:
        return "Invalid property value";
    case kInvalidPropertyArrayIndex:
        return "Invalid property array index";
    case kTextReadOnly:
        return "'Text' property is read-only";
    case kFormAlreadyShown:
        return "Form already displayed; can't show modally";
    case kModalFormShown:
        return "Can't show non-modal form when modal form is displayed";
    case kPropertyNotSupported:
        return "Object doesn't support this property or method";
    case kCancelError:
        return "Cancel was selected.";
    case kInvalidRowValue:
        return "Invalid Row value";
    case kInvalidColValue:
        return "Invalid Col value";
    default:
        return "Application-defined or object-defined error";
    }
}
} // namespace

// Every control-model error is thrown from here, with the number and describe's text in one
// runtime::Error. For example, raise(kInvalidRowValue) throws 30009 with "Invalid Row value".
void raise(int number) {
    throw runtime::Error(number, describe(number));
}

} // namespace controls
