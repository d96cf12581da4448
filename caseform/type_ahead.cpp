// The combos' type-ahead and exact match: see type_ahead.h. Positions count characters.
#include "caseform/type_ahead.h"

#include "core/procedure.h"
#include "platform/controls/utf8.h"

#include <string>

namespace caseform {

void typeAhead(core::Procedure& p, controls::ComboBox& combo, int& typedLength) {
    int start = p.value([&] { return combo.selStart(); }, 0);
    // Inside the nested run that cutting the text raises, the caret the cut left behind is not the
    // typed part, so the caret and the prefix come from the carried length instead.
    if (typedLength != 0) {
        p.step([&] { combo.setSelStart(typedLength); });
        start = typedLength;
    }
    const std::string typed = controls::utf8::slice(combo.text(), 0, start);
    p.step([&] { combo.setListIndex(combo.findPrefix(typed)); });
    if (p.test([&] { return combo.listIndex() == -1; })) {
        // This is set before the cut because the setText below raises the nested run, and that run
        // reads it.
        p.step([&] { typedLength = controls::utf8::length(typed); });
        p.step([&] { combo.setText(typed); });
    }
    p.step([&] { combo.setSelStart(start); });
    // Reset once the nested run is over, so that the next ordinary change starts from the caret.
    typedLength = 0;
}

// When no entry equals the text, the list index is left as it was, so the result reflects any
// earlier selection.
bool selectExactEntry(core::Procedure& p, controls::ComboBox& combo) {
    p.step([&] {
        const int n = combo.listCount();
        for (int i = 0; i < n; ++i)
            if (combo.list(i) == combo.text()) {
                combo.setListIndex(i);
                break;
            }
    });
    return p.value([&] { return combo.listIndex() >= 0; }, false);
}

} // namespace caseform
