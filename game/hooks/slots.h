#pragma once

#include <functional>
#include <map>

namespace game::hooks {

/// Actions by key, which the assembly of the main scene fills in. An empty slot is a feature that is off.
template <class Key>
class Slots {
public:
    void Fill(Key key, std::function<void()> action) { actions[key] = std::move(action); }
    bool Has(Key key) const { return actions.contains(key); }

    /// False when the slot is empty.
    bool Run(Key key) const {
        const auto found = actions.find(key);
        if (found == actions.end()) return false;
        found->second();
        return true;
    }

private:
    std::map<Key, std::function<void()>> actions;
};

}  // namespace game::hooks
