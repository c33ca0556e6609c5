#pragma once
// Listeners added to a widget at run time (a button's clicks, a slider's changes).
//
// - Add returns an id for Remove. Invoke calls them in the order they were added, each as its own dispatch
//   boundary: one that throws (a missing reference) is logged under the owner's class and the next still
//   runs.
// - Listeners added or removed while they are being invoked take effect from the next Invoke.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {

template <class... Args>
class Listeners {
  public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        list_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(list_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { list_.clear(); }
    [[nodiscard]] std::size_t Count() const { return list_.size(); }

    void Invoke(const Component& owner, std::string_view where, Args... args) const {
        const auto snapshot = list_;
        for (const auto& entry : snapshot)
            owner.world().Guard(&owner, where, [&] { entry.second(args...); });
    }

  private:
    std::vector<std::pair<int, Fn>> list_;
    int lastId_ = 0;
};

}  // namespace engine
