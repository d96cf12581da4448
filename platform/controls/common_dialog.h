// The common dialog, printer setup only: Flags, then Action 5 shows the printer dialog through
// the host. With CancelError set, a cancelled dialog raises 32755.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

inline constexpr int cdlPDPrintSetup = 0x40;
inline constexpr int kActionShowPrinter = 5;

class CommonDialog : public Control {
public:
    CommonDialog(Form& form, std::string name, int index = -1);

    int flags() const { return flags_; }
    void setFlags(int v) { flags_ = v; }
    bool cancelError() const { return cancelError_; }
    void setCancelError(bool v) { cancelError_ = v; }
    // Action 5 shows the printer dialog modally; other actions raise 5.
    void setAction(int action);
    void showPrinter();

private:
    int flags_ = 0;
    bool cancelError_ = false;
};

} // namespace controls
