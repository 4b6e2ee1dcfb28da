/*
 * Feeds a frame schedule with uneven times and checks the planned start and length of each frame.
 */
#include "engine/host/frame_schedule.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FrameScheduleTest, AbsorbsJitterAndStartsAnewAfterAStall) {
    const engine::FrameSchedule::TimePoint start;
    engine::FrameSchedule schedule(start);
    // At 24 ms the frame due at 20 keeps its place. At 135 the plan is too far behind and restarts
    // there, 105 ms after 30.
    const struct {
        std::chrono::milliseconds now, frameStart;
        double elapsed;
    } frames[] = {
        {2ms, 10ms, 0.01}, {24ms, 20ms, 0.01}, {26ms, 30ms, 0.01}, {135ms, 135ms, 0.105}, {136ms, 145ms, 0.01}};

    for (const auto& frame : frames) {
        EXPECT_NEAR(schedule.Advance(start + frame.now, 0.01), frame.elapsed, 1e-9);
        EXPECT_EQ(schedule.FrameStart(), start + frame.frameStart);
    }
}
