// The Host interface: everything the control model needs that blocks or touches the world
// outside it (message boxes, the modal loop, pending events, a timed wait, the clock, the
// screen, the mouse pointer, text measuring, the lines a multi-line box shows, the printer
// dialog), and the one request the world outside makes of the program: to end. Tests use
// ScriptedHost; the program uses the Qt view's host. The model itself never waits and never
// reads a real clock.
#pragma once

#include "platform/controls/text_lines.h"
#include "platform/runtime/dates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace controls {

class Form;
class CommonDialog;
class TextBox;
struct Font;

// Message box flags, with the original values: buttons + icon + default button, added up.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

// Message box answers, with the original codes.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The parts of a flags value.
inline constexpr int msgBoxButtons(int flags) {
    return flags & 0x0F;
}
inline constexpr int msgBoxIcon(int flags) {
    return flags & 0xF0;
}

// Mouse pointer shapes the program uses (original values).
enum MousePointer : int {
    vbDefault = 0,
    vbArrow = 1,
    vbHourglass = 11,
};

class Host {
public:
    virtual ~Host() = default;

    // Shows a modal message box and returns the answer (MsgBoxResult). Raises no focus or
    // activation event in the model.
    virtual int msgBox(const std::string& prompt, int flags, const std::string& title) = 0;

    // Runs the modal loop of a form that has just been shown modally and activated; returns
    // once the form is hidden or unloaded. User input reaching the model in between goes
    // through the user-action API.
    virtual void runModal(Form& form) = 0;

    // Lets pending events run once (the original DoEvents).
    virtual void doEvents() = 0;

    // Lets events run as they come until `seconds` have passed on the host's clock, leaving
    // the processor idle in between; at least one pass of the pending events runs. Whatever
    // an event throws ends the wait and comes out of it, as out of doEvents.
    virtual void waitFor(double seconds) = 0;

    // Seconds since midnight, with their fraction (the original Timer).
    virtual double timer() = 0;
    // Today's date from the same clock.
    virtual runtime::Date today() = 0;

    // Screen size in twips.
    virtual float screenWidth() = 0;
    virtual float screenHeight() = 0;

    // The mouse pointer shape has changed (MousePointer value).
    virtual void mousePointerChanged(int pointer) = 0;

    // Width of a text in twips, in the given font (a form's TextWidth).
    virtual float textWidth(const Font& font, std::string_view text) = 0;

    // The lines a multi-line box shows, for the keys that move the caret by lines: as the
    // view draws them, or without a view laid out with fixed character widths.
    virtual TextLines textLines(const TextBox& box);

    // Shows the printer-setup dialog of a common-dialog control, modally. Returns false when
    // the user cancelled it.
    virtual bool showPrinterDialog(CommonDialog& dialog) = 0;

    // --- The world outside asks the program to end -----------------------------------------
    // A signal to the process or the end of the desktop session. The host calls the handler
    // from its event loop (never from a signal handler), with the unload reason of a window
    // closed that way (UnloadMode); what to do is the program's decision.
    using EndRequestHandler = std::function<void(int unloadMode)>;
    void setEndRequestHandler(EndRequestHandler handler) { endRequested_ = std::move(handler); }
    bool hasEndRequestHandler() const { return static_cast<bool>(endRequested_); }
    // Passes a request on to the handler; false when there is none.
    bool requestEnd(int unloadMode) {
        if (!endRequested_)
            return false;
        const EndRequestHandler handler = endRequested_; // safe should the handler replace itself
        handler(unloadMode);
        return true;
    }

private:
    EndRequestHandler endRequested_;
};

} // namespace controls
