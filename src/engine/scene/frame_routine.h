#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// What a routine can wait for. Made by the four functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind kind;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time. Like RealSeconds, it lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

struct RunningRoutine;

/// A coroutine that spans frames: it may `co_await` a Wait or another FrameRoutine. It does nothing until it is
/// given to SceneComponent::StartRoutine. Take parameters by value, and do not write one as a capturing lambda:
/// neither references nor captures live in the coroutine's frame.
class [[nodiscard]] FrameRoutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        FrameRoutine get_return_object() { return FrameRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Pause : std::suspend_always {
            void await_resume() const {
                if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
            }
            Handle inner;
        };
        Pause await_transform(Wait what) {
            wait = what;
            return {};
        }
        Pause await_transform(FrameRoutine&& routine) {
            awaited = routine.handle;
            return {{}, routine.handle};
        }

        // What the last suspension asked for: the routine to run first or, without one, the wait.
        Handle awaited;
        Wait wait{};
        std::exception_ptr error;
    };

    FrameRoutine(FrameRoutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    FrameRoutine& operator=(FrameRoutine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~FrameRoutine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit FrameRoutine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// Names a started routine without keeping it alive. Copies compare equal, also after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& running) : routine(running) {}

    bool IsRunning() const;
    /// A routine may stop itself; it then runs on to its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const {
        return !routine.owner_before(other.routine) && !other.routine.owner_before(routine);
    }

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
