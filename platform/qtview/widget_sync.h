// One widget per kind of control, and how each shows its control's state: creation, the
// properties every control shares, and the content of each kind (texts, entries, ticks,
// values, tabs, cells). A list's or combo's widget shows the control's entries through an
// EntryModel, which follows each change of an entry by itself. These functions only copy from the
// model to the widget; they never change the model and never alter a value on the way (no
// truncation, no MaxLength on the widget: the model enforces it).
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/observer.h"
#include "platform/controls/text_lines.h"

#include <QWidget>
#include <optional>

namespace controls {
class TextBox;
}

namespace qtview {

class EntryModel;

// The widget for a control, created under `parent`; nullptr for a control that shows nothing
// (the common dialog, menus: they are actions of the menu bar).
QWidget* createWidget(controls::Control& control, QWidget* parent);

// The model of a list's or combo's entries behind its widget (nullptr for other widgets).
EntryModel* entryModel(QWidget& widget);

// Whether an existing widget no longer fits the control (a text box that became multi-line).
bool widgetFits(const controls::Control& control, const QWidget& widget);

// The widgets whose input belongs to the control: the widget itself and the parts of it that
// receive keys and mouse presses (an editable combo's line edit, a list's viewport...).
std::vector<QWidget*> inputWidgets(const controls::Control& control, QWidget& widget);

// Where the controls inside a container lie: a frame's or picture box's own widget, a tab
// control's page.
QWidget* contentWidget(QWidget& containerWidget, const controls::Control& container, int tab);

void syncGeometry(const controls::Control& control, QWidget& widget);
void syncColors(const controls::Control& control, QWidget& widget);
void syncFont(const controls::Control& control, QWidget& widget);
// What a screen reader reads of the control: its name, the caption of the label or frame that
// captions it (none: Qt's own, such as a button's caption), and its tooltip as description.
void syncAccessible(const controls::Control& control, QWidget& widget);
// Texts, entries, ticks, values, tabs, cells, and the kind's own style properties.
void syncContent(const controls::Control& control, QWidget& widget);

// The lines a multi-line text box's editor shows its text in, wrapped as it draws them, in the
// model's character positions, and how many of them fit its height; none for a one-line box's
// widget. The editor must show the box's text.
std::optional<controls::TextLines> shownLines(const controls::TextBox& box, QWidget& widget);

} // namespace qtview
