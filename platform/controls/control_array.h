// A control array: members of one kind under one name, addressed by index (Text1(23)), with
// gaps allowed (Label1 0..59 and 200..202). The members share one set of event handlers, each
// handler receiving the member's index. Addressing a missing member raises error 340. The array
// registers itself with its form, so that the form finds its members by name and index and its
// design can create them (Form::addMember).
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/errors.h"
#include "platform/controls/form.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace controls {

template <class T> class ControlArray {
public:
    ControlArray(Form& form, std::string name)
        : form_(form), name_(std::move(name)), events_(std::make_shared<Events>()) {
        form_.addArray(name_, [this](int index) -> Control& { return add(index); });
    }
    ControlArray(Form& form, std::string name, int first, int last)
        : ControlArray(form, std::move(name)) {
        addRange(first, last);
    }
    ~ControlArray() { form_.removeArray(name_); }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // The handlers every member raises.
    Events& on() { return *events_; }

    // Creates the member with this index (the form's design, or the original Load statement).
    T& add(int index) {
        if (index < 0)
            raise(kInvalidPropertyArrayIndex);
        if (exists(index))
            raise(kControlArrayElementLoaded);
        auto member = std::make_unique<T>(form_, name_, index);
        member->shareEvents(events_);
        T& ref = *member;
        const auto at = static_cast<std::size_t>(index);
        if (at >= members_.size())
            members_.resize(at + 1);
        members_[at] = std::move(member);
        ++count_;
        return ref;
    }
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i)
            add(i);
    }
    // Removes a member (the original Unload statement).
    void remove(int index) {
        if (!exists(index))
            raise(kControlArrayElementMissing);
        members_[static_cast<std::size_t>(index)].reset();
        --count_;
        while (!members_.empty() && !members_.back())
            members_.pop_back();
    }

    T& operator()(int index) const {
        if (!exists(index))
            raise(kControlArrayElementMissing);
        return *members_[static_cast<std::size_t>(index)];
    }
    bool exists(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < members_.size() &&
               members_[static_cast<std::size_t>(index)] != nullptr;
    }
    int count() const { return count_; }
    int lBound() const {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i])
                return static_cast<int>(i);
        return 0;
    }
    // The last slot always holds a member.
    int uBound() const { return static_cast<int>(members_.size()) - 1; }
    std::vector<int> indexes() const {
        std::vector<int> r;
        r.reserve(static_cast<std::size_t>(count_));
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i])
                r.push_back(static_cast<int>(i));
        return r;
    }
    const std::string& name() const { return name_; }

private:
    Form& form_;
    std::string name_;
    std::shared_ptr<Events> events_;
    // By index, a gap where no member is: a member is reached on every key a box filters, so
    // reaching it is one step. Indexes are small (the designs' arrays end below a few hundred).
    std::vector<std::unique_ptr<T>> members_;
    int count_ = 0;
};

} // namespace controls
