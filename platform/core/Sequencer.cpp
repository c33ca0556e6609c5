/*
 * Drives sequences from one wait to the next. A co_await stores a WaitState in the promise of the
 * waiting coroutine; ResumeDue tests the state of each entry's leaf and resumes the leaf when it
 * is due. Awaiting another sequence moves the leaf to the child, and the child's end moves it
 * back, so only the root's end marks the runner finished. Finish then logs a failure and destroys
 * the root's frame. Compact drops ended entries from the list only while no sequence is being
 * resumed, so the indexes of a running pass stay valid.
 */
#include "platform/core/Sequencer.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {

// Returning the parent's handle continues it directly, and its await_resume then rethrows what the
// child threw. The ended coroutine stays suspended here, so its promise can still be read until
// the frame's owner destroys it. A root returns the no-op coroutine, which hands control back to
// Resume.
std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.runner != nullptr) p.runner->leaf = p.parent;
        return p.parent;
    }
    if (p.runner != nullptr) p.runner->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.parent = parent;
    c.runner = parent.promise().runner;
    // Must be set before the child runs: Due looks for the wait on the leaf, and the child may
    // reach its first wait at once.
    if (c.runner != nullptr) c.runner->leaf = child;
    return child;  // runs the child at once, up to its first wait
}

namespace internal {

// Until now `until` held a length of time; adding the clock makes it a moment. Wait(0.5f) awaited
// at time 10 gives 10.5, so time counts from the co_await and not from the call to Wait. The
// coroutine needs a runner, which comes from Start or from the awaiting parent.
void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceRunner* runner = h.promise().runner;
    const Time& t = runner->world->time();
    state.afterFrame = t.frameCount;
    if (state.kind == WaitKind::Seconds)
        state.until += t.time;
    else if (state.kind == WaitKind::Realtime)
        state.until += t.unscaledTime;
    h.promise().wait = std::move(state);
}

}  // namespace internal

namespace {
internal::WaitAwaiter Make(internal::WaitKind kind, double amount = 0.0, std::function<bool()> cond = {}) {
    internal::WaitAwaiter a;
    a.state.kind = kind;
    a.state.until = amount;
    a.state.condition = std::move(cond);
    return a;
}
}  // namespace

internal::WaitAwaiter Wait(float seconds) {
    // A negative time counts as 0, and the frame test in Due still holds it until a later frame.
    return Make(internal::WaitKind::Seconds, std::max(0.f, seconds));
}
internal::WaitAwaiter WaitRealtime(float seconds) {
    return Make(internal::WaitKind::Realtime, std::max(0.f, seconds));
}
internal::WaitAwaiter NextFrame() {
    return Make(internal::WaitKind::Frames);
}
internal::WaitAwaiter Until(std::function<bool()> condition) {
    return Make(internal::WaitKind::Condition, 0.0, std::move(condition));
}
internal::WaitAwaiter While(std::function<bool()> condition) {
    return Make(internal::WaitKind::Condition, 0.0, [c = std::move(condition)] { return !c(); });
}
internal::WaitAwaiter EndOfFrame() {
    return Make(internal::WaitKind::EndOfFrame);
}

}  // namespace engine

namespace engine::internal {

Sequencer::~Sequencer() {
    // Start took the handles out of their Sequence objects, so no Sequence destructor frees these
    // frames.
    for (auto& e : entries_)
        if (e->runner && e->runner->root) e->runner->root.destroy();
}

SequenceHandle Sequencer::Start(Component& owner, Sequence sequence, std::string name) {
    // An empty sequence gives the handle with id 0, which tests false; real ids start at 1.
    if (!sequence.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->runner = std::make_unique<SequenceRunner>();
    entry->runner->id = ++lastId_;
    entry->runner->world = &world_;
    entry->runner->root = sequence.Release();
    entry->runner->leaf = entry->runner->root;
    entry->runner->root.promise().runner = entry->runner.get();
    entry->owner = &owner;
    entry->ownerLife = owner.Lifeline();
    entry->name = std::move(name);
    SequenceHandle handle{entry->runner->id};
    // The entry has its own allocation, so this reference holds even if the running sequence
    // starts others and the vector grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    return handle;
}

// A sequence may stop itself or be stopped by code it calls. Destroying a running coroutine is not
// allowed, so the Stop methods see `resuming` and leave only a request, which is carried out here
// after the coroutine has suspended.
void Sequencer::Resume(Entry& e) {
    e.resuming = true;
    ++passDepth_;
    e.runner->leaf.resume();
    --passDepth_;
    e.resuming = false;
    if (e.runner->finished || e.stopRequested) Finish(e);
}

void Sequencer::Finish(Entry& e) {
    SequenceRunner& r = *e.runner;
    // A null root marks an entry that has already ended, so a second call does nothing.
    if (!r.root) return;
    if (r.finished && r.root.promise().exception) {
        try {
            std::rethrow_exception(r.root.promise().exception);
        } catch (const std::exception& ex) {
            World::LogCallbackError(e.ownerLife->alive ? e.owner : nullptr,
                                    e.name.empty() ? "sequence" : "sequence '" + e.name + "'", ex);
        } catch (...) {
        }
    }
    r.root.destroy();
    r.root = {};
    r.leaf = {};
    r.finished = true;
}

bool Sequencer::Due(const Entry& e, bool endOfFrame) const {
    const WaitState& w = e.runner->leaf.promise().wait;
    const Time& t = world_.time();
    // With a wait begun in frame 7, EndOfFrame can resume at the end of frame 7 itself, while the
    // kinds below need frame 8 or later.
    if (w.kind == WaitKind::EndOfFrame) return endOfFrame && t.frameCount >= w.afterFrame;
    if (endOfFrame) return false;
    if (t.frameCount <= w.afterFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frames:
            return true;
        case WaitKind::Seconds:
            return t.time + kTimeTolerance >= w.until;
        case WaitKind::Realtime:
            return t.unscaledTime + kTimeTolerance >= w.until;
        case WaitKind::Condition:
            // Runs game code, which may throw; ResumeDue catches that.
            return w.condition ? w.condition() : true;
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void Sequencer::ResumeDue(bool endOfFrame) {
    // Sequences started during this pass already ran to their first wait; leave them for the next pass.
    const std::size_t count = entries_.size();
    // Goes by index because a resumed sequence may add entries, which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.runner->finished || e.stopRequested || !e.runner->root) continue;
        if (!e.ownerLife->alive) {
            e.stopRequested = true;
            Finish(e);
            continue;
        }
        bool due = false;
        try {
            due = Due(e, endOfFrame);
        } catch (const std::exception& ex) {
            World::LogCallbackError(e.owner, "sequence condition", ex);
            // The runner is not marked finished yet, so Finish frees the frame without logging a
            // second error.
            e.stopRequested = true;
            Finish(e);
            continue;
        }
        if (due) Resume(e);
    }
    // Above zero, this pass was called from inside a resumed sequence, and an outer pass may still
    // be going through the list.
    if (passDepth_ == 0) Compact();
}

void Sequencer::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->runner->root && !e->resuming; });
}

void Sequencer::Stop(SequenceHandle handle) {
    for (auto& e : entries_)
        if (e->runner->id == handle.id && e->runner->root) {
            e->stopRequested = true;
            if (!e->resuming) Finish(*e);
        }
}

void Sequencer::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->ownerLife->alive && e->name == name && e->runner->root) {
            e->stopRequested = true;
            if (!e->resuming) Finish(*e);
        }
}

// Unlike the Stop that takes a name, this does not ask whether the owner is alive, so it also ends
// the sequences of an owner already marked dead.
void Sequencer::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->runner->root) {
            e->stopRequested = true;
            if (!e->resuming) Finish(*e);
        }
}

bool Sequencer::IsRunning(SequenceHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        // A sequence asked to stop counts as ended at once, even while it still runs on to its
        // next wait.
        return e->runner->id == handle.id && e->runner->root && !e->stopRequested && !e->runner->finished;
    });
}

bool Sequencer::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->ownerLife->alive && e->name == name && e->runner->root &&
               !e->stopRequested && !e->runner->finished;
    });
}

std::size_t Sequencer::Running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return e->runner->root && !e->stopRequested && !e->runner->finished;
    }));
}

}  // namespace engine::internal
