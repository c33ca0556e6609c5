#pragma once
// An ordered list of callbacks that may change while it is being called: the World's phase hooks and its
// listeners (deactivation, scene added and removing, time scale).
//
// - Callbacks run in the order they were added, each known by an id the World hands out.
// - A call walks a snapshot: a callback added during the walk first runs on the next call; one removed
//   during the walk (itself or another not yet called) is not called, and no other callback is skipped.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... A>
class CallbackList {
  public:
    using Callback = std::function<void(A...)>;

    void Add(int id, Callback fn) { entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)})); }

    // True when `id` was in this list.
    bool Remove(int id) {
        bool found = false;
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            found = true;
            return true;
        });
        return found;
    }

    // Runs `invoke(callback)` for each callback in the list when the walk began, skipping those removed
    // since.
    template <class Invoke>
    void ForEach(Invoke&& invoke) const {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const std::shared_ptr<Entry>& e : snapshot)
            if (!e->removed) invoke(e->fn);
    }

    // Calls every callback with `args`.
    template <class... Args>
    void Call(Args&&... args) const {
        ForEach([&](const Callback& fn) { fn(args...); });
    }

    [[nodiscard]] std::vector<int> Ids() const {
        std::vector<int> out;
        out.reserve(entries_.size());
        for (const std::shared_ptr<Entry>& e : entries_)
            out.push_back(e->id);
        return out;
    }

  private:
    struct Entry {
        int id;
        Callback fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
