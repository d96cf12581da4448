// A paste typed character by character: see typed_paste.h.
#include "platform/controls/typed_paste.h"

#include "platform/controls/control.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <vector>

namespace controls {

void typePaste(Control& control, std::string_view text, bool multiLine,
               const std::function<bool()>& canType, int& pasteIndex,
               const std::function<void(int)>& type) {
    std::vector<int> cps;
    utf8::forEach(text, [&](int cp) { cps.push_back(cp); });
    // Losing the focus ends the paste only if the control had the focus when the paste began.
    const bool focused = control.hasFocus();
    int offered = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // This is checked before each character, since KeyPress may lock the control or move the
        // focus.
        if (!canType() || (focused && !control.hasFocus()))
            return;
        const int cp = cps[i];
        if (cp == '\r' || cp == '\n') {
            if (!multiLine)
                return;
            if (cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n')
                ++i; // one line break for a CR LF pair
            // Enter is typed without being offered to KeyPress.
            type(kAsciiEnter);
            continue;
        }
        // Other control characters and DEL are dropped without reaching KeyPress.
        if (cp < ' ' || cp == kAsciiDelete)
            continue;
        int key = cp;
        if (control.on().keyPress) {
            // The guard resets pasteIndex to -1 on any exit from the handler.
            struct Offering {
                int& slot;
                ~Offering() { slot = -1; }
            } offering{pasteIndex};
            // Only characters offered to a handler are counted, so pasteIndex counts offers and
            // not pasted characters.
            pasteIndex = offered++;
            control.on().keyPress(control.index(), key);
        }
        // A handler cancels a character by setting key to 0.
        if (key != 0)
            type(key);
    }
}

} // namespace controls
