// The calendar: a date (Value) set as a whole, or by Day, Month and Year each kept valid, and
// the Click and DblClick of a day picked by the user. Code assignments raise nothing.
#pragma once

#include "platform/controls/control.h"
#include "platform/runtime/dates.h"

#include <string>

namespace controls {

class Calendar : public Control {
public:
    Calendar(Form& form, std::string name, int index = -1);

    const runtime::Date& value() const { return value_; }
    // Raises 380 for a date that does not exist.
    void setValue(const runtime::Date& d);
    int day() const { return value_.day; }
    int month() const { return value_.month; }
    int year() const { return value_.year; }
    // Each raises 380 when the resulting date would not exist.
    void setDay(int v);
    void setMonth(int v);
    void setYear(int v);

    // The user clicks (Click) or double-clicks (Click, then DblClick) a day.
    void userPick(const runtime::Date& d, bool doubleClick);

    // A click on the control itself raises nothing of its own.
    void userClick() override;

private:
    runtime::Date value_{2000, 1, 1};
};

} // namespace controls
