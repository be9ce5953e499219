#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

class Component;
class Scene;

/// What a timed sequence can wait for: `co_await WaitForSeconds{0.5f};`.
struct WaitForSeconds {
    float seconds;
};  ///< scaled time
struct WaitForSecondsRealtime {
    float seconds;
};                    ///< real time, ignores the time scale
struct NextFrame {};  ///< resumes in the next frame
struct WaitWhile {
    std::function<bool()> condition;
};  ///< checked once per frame
struct WaitUntil {
    std::function<bool()> condition;
};

/// Identifies a running sequence so that it can be stopped. 0 means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A timed sequence: a coroutine returning Routine, started with Component::StartCoroutine.
/// Awaiting another Routine runs it to its end before going on.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Realtime, Frame, While, Until, Child };
        Wait wait = Wait::None;
        double until = 0;
        int frame = 0;
        std::function<bool()> condition;
        uint64_t child = 0;
        Scene* scene = nullptr;
        Component* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(WaitUntil w);
        struct ChildAwaiter {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};
