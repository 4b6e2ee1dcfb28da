/*
 * Checks the engine's small foundations, each without a running engine: the clock's fixed steps,
 * seeded random numbers, printed names and color tags in log messages.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log_sink.h"
#include "engine/core/random_source.h"
#include "engine/core/type_name.h"

namespace {

using namespace engine;

TEST(Clock, JitterGivesOneStepAFrameAndAStallOnlyAFew) {
    Clock clock;
    // The deviations of +0.001, -0.0005 and -0.0005 cancel out every three frames, so 600 frames
    // add up to 10 seconds.
    for (int i = 0; i < 600; ++i) ASSERT_EQ(clock.Advance(Clock::kStep + (i % 3 == 0 ? 0.001 : -0.0005)), 1);
    // The stall counts fully as real time, 10 + 30 = 40, but game time gains no more than the
    // capped steps.
    EXPECT_EQ(clock.Advance(30), Clock::kMaxStepsPerFrame);
    EXPECT_NEAR(clock.RealTime(), 40, 1e-6);
    EXPECT_LT(clock.Time(), 10.1);

    int steps = 0;
    for (int i = 0; i < 144; ++i) steps += clock.Advance(1.0 / 144);
    EXPECT_EQ(steps, 60);
}

TEST(RandomSource, RepeatsFromItsSeedAndLeavesOutTheUpperInteger) {
    RandomSource first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(first.Value(), second.Value());
        seen.insert({first.Range(-1, 2), second.Range(-1, 2)});
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(3, 3), 3);
}

enum class Tide { Ebb = -1, Flood = 2 };

TEST(Names, TypesAndEnumMembersPrintAsMessagesShowThem) {
    EXPECT_EQ(FullTypeName<Clock>(), "engine.Clock");
    EXPECT_EQ(ShortTypeName<Clock>(), "Clock");
    EXPECT_EQ(EnumName(Tide::Ebb), "Ebb");
    // A value without a named member prints as its number.
    EXPECT_EQ(EnumName(Tide{1}), "1");
}

TEST(LogSink, ColorTagsBecomeTerminalColorsOrGo) {
    // A lone < and an unfinished tag are no tags and stay in the text.
    const char* message = "<color=\"red\">a</color> < <color=#00FF00>b</color> <color=";
    EXPECT_EQ(LogSink::ResolveColorTags(message, false), "a < b <color=");
    EXPECT_EQ(LogSink::ResolveColorTags(message, true),
              "\x1b[38;2;255;0;0ma\x1b[0m < \x1b[38;2;0;255;0mb\x1b[0m <color=");
}

}  // namespace
