// A form's properties, life and tab sequence: see form.h. Activation and focus across forms
// are the screen's business (focus.cpp).
#include "platform/controls/form.h"

#include "platform/controls/errors.h"
#include "platform/controls/screen.h"

#include <algorithm>
#include <stdexcept>

namespace controls {

// A new form is 4800 by 3600 twips with the button-face colour, and its caption starts as its
// name. It takes a front z value and registers with the screen, whose reference it keeps, so the
// screen must still exist when the form is destroyed.
Form::Form(Screen& screen, std::string name)
    : Visual(4800, 3600, kButtonFace), screen_(screen), name_(std::move(name)), caption_(name_) {
    zValue_ = screen_.nextZValue();
    screen_.addForm(*this);
}

// Unregisters the form so that the screen holds no pointer to it once it is gone.
Form::~Form() {
    screen_.removeForm(*this);
}

// Property changes reach the screen's observer only when one is set; with none, the change goes
// unreported.
void Form::notify(Property p) {
    if (auto* o = screen_.observer())
        o->formChanged(*this, p);
}

void Form::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

// Adds the fixed border and caption allowances to the client size. For example,
// setClientSize(4560, 3195) gives an outer size of 4680 by 3600.
void Form::setClientSize(float width, float height) {
    move(left(), top(), width + kFormBorderWidth, height + kFormCaptionHeight);
}

float Form::textWidth(std::string_view text) const {
    return screen_.host().textWidth(font(), text);
}

// Focus is revalidated only when Enabled actually changed. The screen then drops the focus without
// events if its control can no longer hold it.
void Form::setEnabled(bool v) {
    if (changeProperty(enabled_, v, Property::Enabled))
        screen_.revalidateFocus();
}

void Form::setVisible(bool v) {
    if (v)
        show(vbModeless);
    else
        hide();
}

// loaded_ is set before the Load handler runs, so a load or show called from inside the handler
// does not fire Load again. Only unload clears loaded_.
void Form::load() {
    if (loaded_)
        return;
    loaded_ = true;
    if (auto* o = screen_.observer())
        o->formShownChanged(*this);
    if (events_.load)
        events_.load();
}

// The mode is checked before loading, so a bad mode loads nothing. Later errors come after load: a
// modal show of a visible form raises 400, and a modeless show while another form is modal raises
// 401. A modeless show of the modal form itself is allowed.
void Form::show(int mode) {
    if (mode != vbModeless && mode != vbModal)
        raise(kInvalidProcedureCall);
    load();
    if (mode == vbModal) {
        if (visible_)
            raise(kFormAlreadyShown);
    } else if (screen_.modalForm() && screen_.modalForm() != this) {
        raise(kModalFormShown);
    }
    // Every show brings the form to the front with a new z value, but the observer is told only
    // when the form goes from hidden to shown.
    const bool wasVisible = visible_;
    visible_ = true;
    zValue_ = screen_.nextZValue();
    if (!wasVisible)
        if (auto* o = screen_.observer())
            o->formShownChanged(*this);
    // The form joins the modal stack before activation, so activate and modalForm see it as the
    // top modal form. Control then passes to the screen's modal loop for this form.
    if (mode == vbModal) {
        modal_ = true;
        screen_.modalStack_.push_back(this);
    }
    screen_.activate(*this);
    if (mode == vbModal)
        screen_.runModalLoop(*this);
}

// Hiding an already hidden form does nothing. A modal form is removed from the modal stack
// wherever it sits in it. The screen then picks another form to activate.
void Form::hide() {
    if (!visible_)
        return;
    visible_ = false;
    if (auto* o = screen_.observer())
        o->formShownChanged(*this);
    if (modal_) {
        modal_ = false;
        std::erase(screen_.modalStack_, this);
    }
    screen_.activateNext(*this);
}

// Either handler can cancel by leaving a non-zero value in cancel, which makes unload return false
// with the form still loaded and shown. On success, the focus memory is reset, so the next show
// counts as a first activation and focuses the first tab stop.
bool Form::unload(int mode) {
    if (!loaded_)
        return true;
    int cancel = 0;
    if (events_.queryUnload)
        events_.queryUnload(cancel, mode);
    if (cancel != 0)
        return false;
    if (events_.unload)
        events_.unload(cancel);
    if (cancel != 0)
        return false;
    hide();
    loaded_ = false;
    everActivated_ = false;
    holdsFocus_ = false;
    remembered_ = nullptr;
    if (auto* o = screen_.observer())
        o->formShownChanged(*this);
    return true;
}

// Position 0 takes a new front z value and 1 the screen's back value. Any other value raises 380.
void Form::zOrder(int position) {
    if (position != 0 && position != 1)
        raise(kInvalidPropertyValue);
    zValue_ = position == 0 ? screen_.nextZValue() : screen_.backZValue();
    notify(Property::ZOrder);
}

// While this form is active, the answer is the screen's focused control, but only if it belongs to
// this form. Otherwise it is the control remembered for the form, which may be null.
Control* Form::activeControl() const {
    if (screen_.activeForm() == this) {
        Control* f = screen_.activeControl();
        return f && &f->form() == this ? f : nullptr;
    }
    return remembered_;
}

Control* Form::find(std::string_view name, int index) const {
    const auto named = byName_.find(name);
    if (named == byName_.end())
        return nullptr;
    const auto it = named->second.find(index);
    return it == named->second.end() ? nullptr : it->second;
}

// A miss with index >= 0 raises 340 only when the name is an array: either a registered array, or
// one whose highest existing index (the inner map is sorted) is at least 0. For example, Text1(0)
// asked of a single Text1 (index -1) throws logic_error, while a missing member 1 of an array
// holding 0 and 2 raises 340.
Control& Form::control(std::string_view name, int index) const {
    if (Control* c = find(name, index))
        return *c;
    if (index >= 0) {
        const auto named = byName_.find(name);
        const bool isArray =
            hasArray(name) || (named != byName_.end() && named->second.rbegin()->first >= 0);
        if (isArray)
            raise(kControlArrayElementMissing);
    }
    throw std::logic_error(name_ + " has no control " + controlReference(name, index));
}

bool Form::hasArray(std::string_view name) const {
    return arrays_.find(name) != arrays_.end();
}

Control& Form::addMember(std::string_view arrayName, int index) {
    const auto it = arrays_.find(arrayName);
    if (it == arrays_.end())
        throw std::logic_error(name_ + " has no control array " + std::string(arrayName));
    return it->second(index);
}

// Array names are unique per form; a second registration throws and leaves the first factory in
// place.
void Form::addArray(const std::string& name, MemberFactory create) {
    if (!arrays_.emplace(name, std::move(create)).second)
        throw std::logic_error(name_ + " has two control arrays named " + name);
}

void Form::removeArray(std::string_view name) {
    const auto it = arrays_.find(name);
    if (it != arrays_.end())
        arrays_.erase(it);
}

// A duplicate name and index throws before the control enters controls_ or the tab order. Lines,
// menus and common dialogs get no TabIndex. Every other control is appended, with its TabIndex
// equal to its place in tabOrder_.
void Form::addControl(Control& c) {
    if (!byName_[c.name()].emplace(c.index(), &c).second)
        throw std::logic_error(name_ + " has two controls named " + c.reference());
    controls_.push_back(&c);
    if (c.kind() != ControlKind::Line && c.kind() != ControlKind::Menu &&
        c.kind() != ControlKind::CommonDialog) {
        c.tabIndex_ = static_cast<int>(tabOrder_.size());
        tabOrder_.push_back(&c);
    }
}

// Clears every reference the form keeps to the control. The name entry is erased only if it still
// points to this control, and other controls lose it as container or caption source.
void Form::removeControl(Control& c) {
    std::erase(controls_, &c);
    if (const auto named = byName_.find(c.name()); named != byName_.end()) {
        if (const auto it = named->second.find(c.index());
            it != named->second.end() && it->second == &c)
            named->second.erase(it);
        if (named->second.empty())
            byName_.erase(named);
    }
    for (Control* other : controls_) {
        if (other->container_ == &c) {
            other->container_ = nullptr;
            other->containerTab_ = -1;
        }
        if (other->captionedBy_ == &c)
            other->setCaptionedBy(nullptr);
    }
    if (remembered_ == &c)
        remembered_ = nullptr;
    // A non-negative tabIndex_ is the control's place in tabOrder_. After erasing it, the controls
    // behind it are renumbered so that index and place stay equal.
    if (c.tabIndex_ >= 0) {
        const auto at = static_cast<std::size_t>(c.tabIndex_);
        tabOrder_.erase(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at));
        renumberTabOrder(at);
    }
}

// A target past the end is clamped to the end. For example, in the order A B C D, moving D to 1
// erases it (leaving A B C) and inserts it to give A D B C. Renumbering starts at min(3, 1), which
// is 1.
void Form::moveInTabOrder(Control& c, int n) {
    const auto from = static_cast<std::size_t>(c.tabIndex_);
    tabOrder_.erase(tabOrder_.begin() + static_cast<std::ptrdiff_t>(from));
    const std::size_t to = std::min<std::size_t>(static_cast<std::size_t>(n), tabOrder_.size());
    tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(to), &c);
    renumberTabOrder(std::min(from, to));
    c.notify(Property::Other);
}

void Form::renumberTabOrder(std::size_t from) {
    for (std::size_t i = from; i < tabOrder_.size(); ++i)
        tabOrder_[i]->tabIndex_ = static_cast<int>(i);
}

// When from belongs to this form, the search steps around the sequence from its place, wrapping.
// Otherwise it starts at the first entry, or the last when backwards. The n steps visit each entry
// at most once, skipping from itself. For example, with n=4, pos=0 and backwards, step 1 gives
// ((0-1)%4+4)%4 = 3. An empty sequence returns nullptr.
Control* Form::nextTabStop(const Control* from, bool backwards) const {
    const int n = static_cast<int>(tabOrder_.size());
    const int pos = from && &from->form_ == this ? from->tabIndex_ : -1;
    for (int step = 1; step <= n; ++step) {
        int i;
        if (pos >= 0)
            i = ((pos + (backwards ? -step : step)) % n + n) % n;
        else
            i = backwards ? n - step : step - 1;
        Control* c = tabOrder_[static_cast<std::size_t>(i)];
        if (c != from && c->tabStop_ && c->canFocus())
            return c;
    }
    return nullptr;
}

} // namespace controls
