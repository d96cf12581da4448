// The program-wide state groups of the program's parts, held by the program object without
// knowing their insides: each part declares its own group (LogOnState, CaseStoreState, ...) in
// a state header of its own and reaches it through the program. A group is made, empty, on its
// first use and lives as long as the program object; the groups go in the reverse order of
// their making.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace core {

class PartStates {
public:
    PartStates() = default;
    PartStates(const PartStates&) = delete;
    PartStates& operator=(const PartStates&) = delete;
    ~PartStates() {
        while (!groups_.empty())
            groups_.pop_back();
    }

    template <class S> S& get() {
        const std::type_index key(typeid(S));
        for (Group& g : groups_)
            if (g.key == key)
                return *static_cast<S*>(g.object.get());
        std::shared_ptr<S> made = std::make_shared<S>();
        S& ref = *made;
        groups_.push_back(Group{key, std::move(made)});
        return ref;
    }

private:
    struct Group {
        std::type_index key;
        std::shared_ptr<void> object;
    };
    std::vector<Group> groups_;
};

} // namespace core
