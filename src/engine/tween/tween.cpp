/*
 * Builds tweens and computes their state at a given time. The builder methods change a Tween and
 * pass it on by move, until Start hands it to the TweenRunner. Seek then applies the delay and
 * ease, calls the setter and seeks the parts of a sequence recursively.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_runner.h"

namespace engine {

bool TweenHandle::IsPlaying() const {
    const auto running = tween.lock();
    return running && running->IsPlaying();
}

void TweenHandle::Kill() const {
    // An ended tween can no longer be locked, so this does nothing for it.
    if (const auto running = tween.lock()) running->killed = true;
}

Tween::Tween(const Tracked& tweened, float seconds, std::function<Setter()> makeSetter)
    : Tween(tweened.Life(), seconds) {
    begin = std::move(makeSetter);  // NOLINT(cppcoreguidelines-prefer-member-initializer): the constructor delegates
}

Tween::Tween(LifeToken tweened, float seconds) : target(std::move(tweened)), duration(std::max(seconds, 0.0f)) {}

Tween&& Tween::Eased(Ease newEase) && {
    ease = newEase;
    return std::move(*this);
}

Tween&& Tween::Delayed(float seconds) && {
    delay = std::max(seconds, 0.0f);
    return std::move(*this);
}

Tween&& Tween::Yoyo() && {
    yoyo = true;
    return std::move(*this);
}

Tween&& Tween::Then(Delegate<> call) && {
    onComplete = std::move(call);
    return std::move(*this);
}

Tween&& Tween::Append(Tween part) && {
    return Insert(duration, std::move(part));
}

Tween&& Tween::Join(Tween part) && {
    return Insert(lastPartStart, std::move(part));
}

Tween&& Tween::AppendCall(Delegate<> call) && {
    return Insert(duration, Tween(target, 0).Then(std::move(call)));
}

Tween&& Tween::Insert(float at, Tween part) {
    lastPartStart = at;
    part.delay += at;
    // A part of 3 seconds with its own delay of 0.5, joined at 0, stretches a 2 second sequence to
    // 3.5, where the next Append begins.
    duration = std::max(duration, part.delay + part.duration);
    parts.push_back(std::move(part));
    return std::move(*this);
}

TweenHandle Tween::Start(TweenClock clock) && {
    return The<TweenRunner>().Start(std::move(*this), clock);
}

void Tween::Seek(double time, const bool& killed) {
    // Asked again before each part and before completing, since a setter or a part's callback may
    // kill the tween or destroy its target.
    const auto stopped = [&] { return killed || !target.Alive(); };
    time -= delay;
    if (completed || stopped() || time < -Clock::kSlack) return;
    if (begin) set = std::exchange(begin, nullptr)();

    const bool atEnd = (!yoyo || duration == 0) && time >= duration - Clock::kSlack;
    // Folds time into a there-and-back wave: with a duration of 2, time 3 gives a remainder of -1,
    // hence 1, halfway back.
    if (yoyo && !atEnd) time = std::abs(std::remainder(time, 2.0 * duration));
    const float share = atEnd ? 1 : Evaluate(ease, static_cast<float>(time / duration));

    if (set) set(share);
    for (Tween& part : parts) {
        if (!stopped()) part.Seek(share * duration, killed);
    }
    if (!atEnd || stopped()) return;
    completed = true;
    onComplete();
}

}  // namespace engine
