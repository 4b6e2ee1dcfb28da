#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"

namespace engine {

/// What moves a tween on.
enum class TweenClock {
    /// Every frame, by scaled time.
    Frame,
    /// Every physics step, before the simulation.
    Step,
    /// Every frame, by real time.
    Real,
};

struct RunningTween;

/// Names a started tween without keeping it alive. Safe to use when empty, and after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<RunningTween>& running) : tween(running) {}

    /// From its start, delay included, until it completes, is killed or loses its target.
    bool IsPlaying() const;
    /// Ends it where it stands; it makes no more calls.
    void Kill() const;

private:
    std::weak_ptr<RunningTween> tween;
};

/// A change over time, or a sequence of them, as made by the TweenLibrary. It does nothing until it is started:
///
///     trip = TweenLibrary::Move(Object(), dock, 2).Eased(Ease::InOutSine).Then({this, &Lift::Arrive}).Start();
///
///     TweenLibrary::Sequence(*this)
///         .Append(TweenLibrary::Scale(panel, Vec3(2), 0.2f))
///         .Join(TweenLibrary::Fade(group, 0, 0.2f))
///         .Start();
///
/// It ends silently when its target is destroyed; deactivation does not affect it. It never runs inside Start.
class [[nodiscard]] Tween {
public:
    /// Sets the value for a share of the way, which is 0 at the beginning and 1 at the end.
    using Setter = std::function<void(float)>;

    /// `makeSetter` is called once the delay has passed, which is the moment to read the value to start from.
    Tween(const Tracked& tweened, float seconds, std::function<Setter()> makeSetter);

    /// OutQuad unless told otherwise. A sequence's ease is Linear at first, and bends its whole timeline.
    Tween&& Eased(Ease newEase) &&;
    Tween&& Delayed(float seconds) &&;
    /// There and back without end. Not for sequences.
    Tween&& Yoyo() &&;
    /// Called when it completes.
    Tween&& Then(Delegate<> call) &&;

    /// For sequences: `part` begins when all before it have ended. A part whose target has gone is left out.
    Tween&& Append(Tween part) &&;
    /// For sequences: `part` begins together with the part before it.
    Tween&& Join(Tween part) &&;
    /// For sequences: a call that is made when all before it have ended.
    Tween&& AppendCall(Delegate<> call) &&;

    TweenHandle Start(TweenClock clock = TweenClock::Frame) &&;

private:
    friend struct RunningTween;

    Tween(LifeToken tweened, float seconds);

    Tween&& Insert(float at, Tween part);
    /// Shows the state `time` seconds after its start. `killed` may be set by any call that it makes.
    void Seek(double time, const bool& killed);

    LifeToken target;
    float duration;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool yoyo = false;
    bool completed = false;
    std::function<Setter()> begin;
    Setter set;
    Delegate<> onComplete;

    std::vector<Tween> parts;  // each one's delay counts from the beginning of the sequence
    float lastPartStart = 0;
};

}  // namespace engine
