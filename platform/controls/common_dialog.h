// The common dialog, printer setup only: Flags, then Action 5 shows the printer dialog through
// the host. With CancelError set, a cancelled dialog raises 32755. The dialog keeps the printer
// setup chosen last, for as long as the control lives: the host starts the dialog from it and
// writes an accepted choice back; nothing else is read from the dialog.
#pragma once

#include "platform/controls/control.h"

#include <string>
#include <utility>

namespace controls {

inline constexpr int cdlPDPrintSetup = 0x40;
inline constexpr int kActionShowPrinter = 5;

// A printer setup: the printer's name, the paper's name as the platform names page sizes ("A4",
// "Letter"), and whether the pages lie landscape. An empty name stands for the system's default.
struct PrinterChoice {
    std::string printer;
    std::string paper;
    bool landscape = false;
    friend bool operator==(const PrinterChoice&, const PrinterChoice&) = default;
};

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

    const PrinterChoice& printerChoice() const { return choice_; }
    void setPrinterChoice(PrinterChoice choice) { choice_ = std::move(choice); }

private:
    int flags_ = 0;
    bool cancelError_ = false;
    PrinterChoice choice_;
};

} // namespace controls
