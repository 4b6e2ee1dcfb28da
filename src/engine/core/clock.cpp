#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Clock::Advance(double elapsed) {
    // A frame that jitters around the step's length must not get no step now and two later: the camera would judder.
    constexpr double kHair = 0.1 * kStep;
    const double paced = std::abs(elapsed - kStep) < kHair ? kStep : std::min(elapsed, kMaxStepsPerFrame * kStep);

    ++frameCount;
    realDelta = elapsed;
    realTime += elapsed;
    delta = paced * timeScale;
    time += delta;

    unstepped += delta;
    const int steps = static_cast<int>((unstepped + kSlack) / kStep);
    unstepped -= steps * kStep;
    return std::min(steps, kMaxStepsPerFrame);
}

}  // namespace engine
