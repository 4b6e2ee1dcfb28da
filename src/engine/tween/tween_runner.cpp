/*
 * Keeps the started tweens in one list and moves each by its own clock's delta. Step rounds take
 * the tweens on the step clock, frame rounds the rest. One that is done, killed or without its
 * target is emptied during the round and erased after it.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/clock.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"

namespace engine {

void RunningTween::Advance(float seconds) {
    time += seconds;
    try {
        tween.Seek(time, killed);
    } catch (...) {
        killed = true;
        LogCurrentException("a tween");
    }
}

TweenHandle TweenRunner::Start(Tween tween, TweenClock clock) {
    return TweenHandle(tweens.emplace_back(std::make_shared<RunningTween>(RunningTween{std::move(tween), clock})));
}

void TweenRunner::KillAll(const Tracked& target) {
    for (const auto& running : tweens) {
        // Null entries occur when a tween's own call gets here in mid-round.
        if (running && running->Targets(target)) running->killed = true;
    }
}

void TweenRunner::Advance(bool inStep) {
    const Clock& clock = The<Clock>();
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the shared object and not the list's slot, so it outlives a reallocation.
        RunningTween& running = *tweens[i];
        if ((running.clock == TweenClock::Step) == inStep) {
            running.Advance(running.clock == TweenClock::Real ? clock.RealDeltaTime() : clock.DeltaTime());
        }
        // Freed here and not while erasing: what its calls own may start or kill tweens as it goes.
        if (!running.IsPlaying()) std::exchange(tweens[i], nullptr).reset();
    }
    std::erase(tweens, nullptr);
}

}  // namespace engine
