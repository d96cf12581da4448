// A control array: members of one kind under one name, addressed by index (Text1(23)), with
// gaps allowed (Label1 0..59 and 200..202). The members share one set of event handlers, each
// handler receiving the member's index. Addressing a missing member raises error 340. The array
// registers itself with its form, so that the form finds its members by name and index and its
// design can create them (Form::addMember).
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/errors.h"
#include "platform/controls/form.h"

#include <map>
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
        if (members_.count(index))
            raise(kControlArrayElementLoaded);
        auto member = std::make_unique<T>(form_, name_, index);
        member->shareEvents(events_);
        T& ref = *member;
        members_.emplace(index, std::move(member));
        return ref;
    }
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i)
            add(i);
    }
    // Removes a member (the original Unload statement).
    void remove(int index) {
        if (!members_.erase(index))
            raise(kControlArrayElementMissing);
    }

    T& operator()(int index) const {
        auto it = members_.find(index);
        if (it == members_.end())
            raise(kControlArrayElementMissing);
        return *it->second;
    }
    bool exists(int index) const { return members_.count(index) != 0; }
    int count() const { return static_cast<int>(members_.size()); }
    int lBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int uBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
    std::vector<int> indexes() const {
        std::vector<int> r;
        r.reserve(members_.size());
        for (const auto& [i, m] : members_)
            r.push_back(i);
        return r;
    }
    const std::string& name() const { return name_; }

private:
    Form& form_;
    std::string name_;
    std::shared_ptr<Events> events_;
    std::map<int, std::unique_ptr<T>> members_;
};

} // namespace controls
