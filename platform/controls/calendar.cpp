// The calendar: see calendar.h.
#include "platform/controls/calendar.h"

#include "platform/controls/errors.h"

namespace controls {

Calendar::Calendar(Form& form, std::string name, int index)
    : Control(form, ControlKind::Calendar, std::move(name), index) {}

// An impossible date raises kInvalidPropertyValue before anything is changed.
void Calendar::setValue(const runtime::Date& d) {
    if (!runtime::isValidDate(d.year, d.month, d.day))
        raise(kInvalidPropertyValue);
    changeProperty(value_, d, Property::Value);
}

// Each part is set by rebuilding the whole date from the current one, so day 31 while the month is
// 2 goes to setValue's check.
void Calendar::setDay(int v) {
    setValue({value_.year, value_.month, v});
}
void Calendar::setMonth(int v) {
    setValue({value_.year, v, value_.day});
}
void Calendar::setYear(int v) {
    setValue({v, value_.month, value_.day});
}

// The value is set before click fires so handlers see the picked date; dblClick follows click.
void Calendar::userPick(const runtime::Date& d, bool doubleClick) {
    setValue(d);
    fire(on().click);
    if (doubleClick)
        fire(on().dblClick);
}

void Calendar::userClick() {}

} // namespace controls
