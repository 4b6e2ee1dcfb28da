#pragma once

#include "engine/tween/tween.h"

namespace engine {

struct RunningTween {
    bool IsPlaying() const { return !killed && !tween.completed && tween.target.Alive(); }
    bool Targets(const Tracked& target) const { return tween.target == target.Life(); }
    /// An exception from one of its calls is logged and kills it.
    void Advance(float seconds);

    Tween tween;
    TweenClock clock{};
    double time = 0;
    bool killed = false;
};

/// Moves the started tweens on, oldest first. One that is started meanwhile waits for the next round.
class TweenRunner {
public:
    TweenHandle Start(Tween tween, TweenClock clock);
    void KillAll(const Tracked& target);

    void AdvanceStep() { Advance(true); }
    void AdvanceFrame() { Advance(false); }

private:
    void Advance(bool inStep);

    std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace engine
