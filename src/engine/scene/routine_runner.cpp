/*
 * Runs coroutines and delayed calls across frames. Start runs a routine at once up to its first
 * wait; after that RunDue and RunEndOfFrame step those whose wait is over. Stopping, cancelling
 * and finishing just mark an entry, and DropFinished removes it later, so the loops by index are
 * not upset by what routines and calls do. Each RunningRoutine keeps a stack of nested coroutines,
 * of which the innermost is the one resumed.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct RunningRoutine {
    RunningRoutine(SceneComponent& owner, FrameRoutine outermost)
        : host(&owner), routine(std::move(outermost)), stack{routine.handle} {}

    bool IsRunning() const { return !stopped && host; }

    bool IsDue(const Clock& clock, bool endOfFrame) const {
        if (wait.kind == Wait::Kind::EndOfFrame) return endOfFrame;
        // A wait never ends in the frame it began, even Seconds(0). NextFrame has 0 seconds, so
        // this check is its whole wait.
        if (endOfFrame || clock.FrameCount() == waitFrame) return false;
        return Now(clock) + Clock::kSlack >= waitStart + wait.seconds;
    }

    /// Runs up to the next wait, entering and leaving awaited routines on the way.
    void Step() {
        while (IsRunning()) {
            // When an inner routine finishes, the loop resumes the one awaiting it in the same
            // step, and any error of the inner one is rethrown there. So End sees just the error
            // that leaves the outermost.
            const FrameRoutine::Handle top = stack.back();
            top.resume();
            FrameRoutine::promise_type& promise = top.promise();
            if (top.done()) {
                stack.pop_back();
                if (stack.empty()) End(promise.error);
            } else if (promise.awaited) {
                // Clears the request, or the routine's next plain wait would be taken for another
                // awaited routine.
                stack.push_back(std::exchange(promise.awaited, {}));
            } else {
                const Clock& clock = The<Clock>();
                wait = promise.wait;
                waitFrame = clock.FrameCount();
                // Now picks scaled or real time by `wait.kind`, so `wait` must be set first.
                waitStart = Now(clock);
                return;
            }
        }
    }

    void End(const std::exception_ptr& error) {
        stopped = true;
        if (error) Guarded("a frame routine", [&] { std::rethrow_exception(error); });
    }

    double Now(const Clock& clock) const {
        return wait.kind == Wait::Kind::RealSeconds ? clock.RealTime() : clock.Time();
    }

    Ref<SceneComponent> host;
    // Must stay declared before `stack`, whose initialiser reads the handle from it.
    FrameRoutine routine;
    std::vector<FrameRoutine::Handle> stack;  // the outermost owns the others through its frame
    Wait wait{};
    std::int64_t waitFrame = 0;
    double waitStart = 0;
    bool stopped = false;
};

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    // Sets a flag and leaves the coroutine's frame alone, as the caller may be running inside it.
    if (const auto running = routine.lock()) running->stopped = true;
}

RoutineHandle RoutineRunner::Start(SceneComponent& host, FrameRoutine routine) {
    if (!host.Object().IsActiveInHierarchy()) {
        LogSink::Error("A routine cannot start on '{}', which is inactive", host.Object().name);
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    // Listed before its first step, so that a StopAll made during that step finds it.
    routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const SceneComponent& host) {
    for (const auto& running : routines) {
        if (running->host == &host) running->stopped = true;
    }
}

void RoutineRunner::CallAfter(const Tracked& owner, std::string_view name, float seconds, Delegate<> call) {
    calls.push_back({owner.Life(), std::string(name), The<Clock>().Time() + seconds, std::move(call)});
}

void RoutineRunner::CancelCalls(const Tracked& owner, std::string_view name) {
    for (DelayedCall& delayed : calls) {
        if (delayed.owner == owner.Life() && delayed.name == name) delayed.owner = {};
    }
}

void RoutineRunner::RunDue() {
    Resume(false);
    const double now = The<Clock>().Time() + Clock::kSlack;
    // The count is taken beforehand, so a call added by another call waits for the next RunDue,
    // even with 0 seconds.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner.Alive() || now < calls[i].due) continue;
        calls[i].owner = {};
        Guarded("a delayed call", calls[i].call);
    }
}

void RoutineRunner::RunEndOfFrame() {
    Resume(true);
}

void RoutineRunner::Resume(bool endOfFrame) {
    const Clock& clock = The<Clock>();
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the routine and not to its place in the vector, so it stays valid when a step
        // starts others and the vector grows.
        RunningRoutine& running = *routines[i];
        if (running.IsRunning() && running.IsDue(clock, endOfFrame)) running.Step();
    }
}

void RoutineRunner::DropFinished() {
    // By index and in two passes: the destructors of a routine's locals may start or stop other routines.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->IsRunning()) continue;
        // Destroyed at the end of this pass of the loop, after its stack is emptied. The empty
        // stack marks the entry for erasing below. A routine that such a destructor stops, at an
        // index already passed, keeps its stack and is freed by the next DropFinished.
        const FrameRoutine finished = std::move(routines[i]->routine);
        routines[i]->stack.clear();
    }
    std::erase_if(routines, [](const auto& running) { return running->stack.empty(); });
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.owner.Alive(); });
}

}  // namespace engine
