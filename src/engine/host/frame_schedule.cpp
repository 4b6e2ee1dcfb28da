/*
 * Advances the planned start of frames by a whole period, or by the real gap after a stall.
 */
#include "engine/host/frame_schedule.h"

namespace engine {

double FrameSchedule::Advance(TimePoint now, double period) {
    using Seconds = std::chrono::duration<double>;
    const double sinceLast = Seconds(now - frameStart).count();
    // With a period of 0.016, a gap of 0.020 counts as 0.016, while one of 0.050 is returned as it
    // is.
    const double elapsed = sinceLast < 2 * period ? period : sinceLast;
    frameStart += std::chrono::round<TimePoint::duration>(Seconds(elapsed));
    return elapsed;
}

}  // namespace engine
