#pragma once
// Timed sequences as C++20 coroutines.
//
//     Sequence Door::OpenSlowly() {
//         co_await Wait(0.5f);             // scaled seconds; 0 yields exactly one frame
//         co_await WaitRealtime(1.f);      // unscaled seconds
//         co_await NextFrame();
//         co_await Until([&] { return open; });
//         co_await EndOfFrame();           // resumes at the end of this frame
//         co_await Flicker();              // runs another sequence to its end
//     }
//     StartSequence(OpenSlowly(), "open");
//
// - A sequence runs at once up to its first wait when started, then resumes in the frame's sequence phase
//   (after the timed calls), or at the end of the frame for EndOfFrame.
// - Waits count scaled time: at time scale 0 a Wait(N > 0) never ends, but NextFrame and Until still run.
// - An exception inside a sequence ends it and is logged with its owner's class.
// - A sequence belongs to the component it was started on; it is stopped when that component's object is
//   deactivated or destroyed, never resumed after.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;

struct SequenceHandle {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

namespace internal {

enum class WaitKind { None, Seconds, Realtime, Frames, Condition, EndOfFrame };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;        // Seconds / Realtime: the clock value to reach
    long long afterFrame = 0;  // resume no earlier than the frame after this one
    std::function<bool()> condition;
};

struct SequenceRunner;

}  // namespace internal

class [[nodiscard]] Sequence {
  public:
    struct promise_type {
        internal::WaitState wait;
        std::coroutine_handle<promise_type> parent;
        internal::SequenceRunner* runner = nullptr;
        std::exception_ptr exception;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it as a part of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    ChildAwaiter operator co_await() const& noexcept { return ChildAwaiter{handle_}; }
    ChildAwaiter operator co_await() const&& noexcept { return ChildAwaiter{handle_}; }

  private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace internal {

// One started sequence, owned by the world's sequencer.
struct SequenceRunner {
    std::uint64_t id = 0;
    World* world = nullptr;
    Sequence::Handle root;
    Sequence::Handle leaf;  // the innermost running coroutine: the one that waits
    bool finished = false;
};

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace internal

// Scaled seconds. Wait(0) yields exactly one frame.
[[nodiscard]] internal::WaitAwaiter Wait(float seconds);
// Unscaled seconds.
[[nodiscard]] internal::WaitAwaiter WaitRealtime(float seconds);
[[nodiscard]] internal::WaitAwaiter NextFrame();
// Resumes in the first frame (from the next one on) in which the condition holds.
[[nodiscard]] internal::WaitAwaiter Until(std::function<bool()> condition);
[[nodiscard]] internal::WaitAwaiter While(std::function<bool()> condition);
// Resumes at the end of the current frame, after the after-frame updates.
[[nodiscard]] internal::WaitAwaiter EndOfFrame();

}  // namespace engine
