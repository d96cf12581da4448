// The printer-setup common dialog: see common_dialog.h.
#include "platform/controls/common_dialog.h"

#include "platform/controls/errors.h"
#include "platform/controls/screen.h"

namespace controls {

CommonDialog::CommonDialog(Form& form, std::string name, int index)
    : Control(form, ControlKind::CommonDialog, std::move(name), index) {}

void CommonDialog::setAction(int action) {
    if (action != kActionShowPrinter)
        raise(kInvalidProcedureCall);
    showPrinter();
}

// The host shows the dialog and returns whether it was accepted. A cancel is silent unless
// CancelError is set, and then it raises kCancelError.
void CommonDialog::showPrinter() {
    const bool ok = screen().host().showPrinterDialog(*this);
    if (!ok && cancelError_)
        raise(kCancelError);
}

} // namespace controls
