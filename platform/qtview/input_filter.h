// Real input on the widgets, turned into the model's user actions: key presses (mapped to the
// original key codes), typed characters, paste and cut, mouse presses, clicks and
// double-clicks, list ticks, combo picks, tab header clicks, calendar and grid picks, text
// selected with the mouse, and a press on a window that is not the active one. Everything the
// widgets would change by themselves (text edits, ticks, tab switches) is swallowed here and
// left to the model; each action goes through View::deliver.
#pragma once

#include <QObject>
#include <set>

namespace controls {
class Control;
}

namespace qtview {

class View;

class InputFilter : public QObject {
public:
    explicit InputFilter(View& view) : view_(view) {}

    // Connects the signals of a control's widget that stand for user actions (a button's
    // click, a combo's pick, a calendar's day, a text's mouse selection); once per widget.
    void connectSignals(controls::Control& control, QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QObject* watched, QEvent* event);
    bool mouse(controls::Control& control, QObject* watched, QEvent* event);
    // Pushes a selection made with the mouse in a text or combo box to the model.
    void pushSelection(controls::Control& control, QWidget& widget);
    void once(QObject* sender);

    View& view_;
    std::set<const QObject*> connected_;
    const controls::Control* pressed_ = nullptr;
};

} // namespace qtview
