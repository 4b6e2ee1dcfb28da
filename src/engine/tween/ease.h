#pragma once

namespace engine {

/// The published easing functions.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// How far along the way it is after the share `t` of the time: exactly 0 up to t = 0 and exactly 1 from t = 1 on.
/// In between, the back and elastic eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace engine
