#pragma once

#include <chrono>

namespace engine {

/// Says when frames start. They keep to a steady beat: one that starts a little late still counts as on time, so the
/// jitter of sleeping never reaches the game's clock. After a stall the beat starts anew, with no rush to catch up.
class FrameSchedule {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FrameSchedule(TimePoint start) : frameStart(start) {}

    /// Plans the next frame, `period` seconds after the last if it can be. Returns the seconds between the two.
    double Advance(TimePoint now, double period);
    TimePoint FrameStart() const { return frameStart; }

private:
    TimePoint frameStart;
};

}  // namespace engine
