// The message box of the original flags: which buttons in which order, which icon, which one is
// the default and which answers Escape, and the answer codes. describeMessageBox() is the
// mapping alone, so it can be checked without showing anything; showMessageBox() shows it.
#pragma once

#include <QMessageBox>
#include <string>
#include <vector>

namespace qtview {

class EventBarrier;

struct MessageBoxButton {
    QMessageBox::StandardButton button;
    int answer; // MsgBoxResult
};

struct MessageBoxSpec {
    std::vector<MessageBoxButton> buttons; // in the original order
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int defaultButton = 0; // index into buttons
    int escapeButton = -1; // index into buttons; -1: Escape and the close box do nothing
};

MessageBoxSpec describeMessageBox(int flags);

// Shows the box modally over `parent` through the barrier and returns the answer code. When
// the barrier ends the box (an exception on its way out), the answer is Cancel's, and the
// caller rethrows.
int showMessageBox(EventBarrier& barrier, QWidget* parent, const std::string& prompt, int flags,
                   const std::string& title);

} // namespace qtview
