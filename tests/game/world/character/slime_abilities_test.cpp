// What the shipped tuning lets the slime do. The levels are built on these figures.

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/random_source.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/world/character/slime_test.h"
#include "gelbrane/gelbrane.h"

using namespace engine;
using enum CharacterController::CharacterState;

namespace {

using SlimeAbilities = SlimeTest;

// The figures are the running speed in units per second and the height of one jump in units. A new
// course per mode keeps one case from leaking into the next.
TEST_F(SlimeAbilities, EachModeRestsRunsAndJumpsInItsOwnWay) {
    const struct {
        Mode mode;
        float speed, jump;
    } cases[] = {{Normal, 6.6f, 3.7f}, {Sticky, 3.8f, 1.4f}, {Slippery, 10.1f, 2.3f}};
    for (const auto& [mode, speed, jump] : cases) {
        SCOPED_TRACE(EnumName(mode));
        NewCourse();
        Start(mode);
        RunSeconds(2);
        // The body is made of several rigid parts, so rest is judged by the fastest of them: a
        // still centre could hide a skin that quivers.
        const auto partSpeed = [&] {
            float fastest = 0;
            for (const auto& part : slime->SoftBody().children) {
                fastest = std::max(fastest, glm::length(part->GetComponent<RigidBody2D>()->Velocity()));
            }
            return fastest;
        };
        EXPECT_LT(Greatest(partSpeed, 1), 0.05);

        const float rest = Position().y;
        slime->PerformJump();
        EXPECT_NEAR(Greatest([&] { return Position().y - rest; }, 2), jump, 0.2);

        // The first 1.5 s are for getting up to speed. The distance covered in the one second
        // after that equals the speed, so about 6.6 units for Normal. The floor runs on to x =
        // -200, so nothing stops the slime.
        Steer({-1, 0});
        RunSeconds(1.5);
        const float from = Position().x;
        RunSeconds(1);
        EXPECT_NEAR(from - Position().x, speed, 0.3);
    }
}

TEST_F(SlimeAbilities, NormalClimbsASlopeButNoWall) {
    // A slope of 30 degrees from (2, 0) up to (12.4, 6), where a sheer wall begins and rises to y
    // = 30.
    Terrain({{2, 0}, {16, 0}, {16, 30}, {12.4f, 30}, {12.4f, 6}});
    Start(Normal);
    Steer({1, 1});
    ASSERT_TRUE(RunUntil([&] { return Position().x > 11.3f; }, 3));

    const float foot = Position().y;
    // Greatest calls this before the first frame and again after each one, so a jump is requested
    // all the time. One Normal jump gains about 3.7, so the limit of 4 leaves no room for a second
    // one off the wall.
    const auto keepJumping = [&] {
        slime->PerformJump();
        return Position().y - foot;
    };
    EXPECT_LT(Greatest(keepJumping, 6), 4);
}

TEST_F(SlimeAbilities, NormalSquashesOnLandingAndWobblesBack) {
    Start(Normal);
    RunSeconds(1);
    const float rest = Height();
    slime->PerformJump();
    // Waiting for a height above 3 first makes sure that the squash awaited next belongs to the
    // landing and not to the take-off.
    ASSERT_TRUE(RunUntil([&] { return Position().y > 3; }));
    ASSERT_TRUE(RunUntil([&] { return Height() < rest * 0.86f; }));
    // The body has to overshoot its resting height by 3 percent on the rebound, and half a second
    // later the wobble must have died down.
    EXPECT_GT(Greatest([&] { return Height(); }, 0.5), rest * 1.03f);
    RunSeconds(0.5);
    EXPECT_NEAR(Height(), rest, 0.02);
}

TEST_F(SlimeAbilities, OnlySlipperyFlowsThroughALowGap) {
    for (Mode mode : {Normal, Sticky, Slippery}) {
        SCOPED_TRACE(EnumName(mode));
        NewCourse();
        // The passage under this block is 1.3 high, while the slime at rest is 2 high.
        Block({5, 1.3f}, {11, 9});
        Start(mode);
        Steer({1, 0});
        // For Normal and Sticky the expected result is that RunUntil runs out of its default five
        // seconds. The next line then tells a slime held in front of the block at x = 5 from one
        // wedged in the passage.
        EXPECT_EQ(RunUntil([&] { return Position().x > 12; }), mode == Slippery);
        EXPECT_TRUE(mode == Slippery || Position().x < 5);
    }
}

/// A wall with an overhang: up its inside, out along the ceiling, round the tip, over the top and down the back.
TEST_F(SlimeAbilities, StickyRoundsEveryCornerEitherWayForAPlayerWhoIsUpToAThirdOfASecondLate) {
    // Where the slime's centre is when it reaches each corner: in an inner one, or level with an outer one.
    const std::vector<std::pair<Vec2, Vec2>> ways[] = {
        {{{1, 0}, {2.8f, 1}},
         {{0, 1}, {3, 5.8f}},
         {{-1, 0}, {-1, 6}},
         {{0, 1}, {-2, 10}},
         {{1, 0}, {8, 11}},
         {{0, -1}, {9, 1.2f}},
         {{1, 0}, {11, 1}}},
        {{{-1, 0}, {9.2f, 1}},
         {{0, 1}, {9, 10}},
         {{-1, 0}, {-1, 11}},
         {{0, -1}, {-2, 7}},
         {{1, 0}, {2.8f, 6}},
         {{0, -1}, {3, 1.2f}},
         {{-1, 0}, {1, 1}}},
    };
    for (const Vec2& mirror : {Vec2(1, 1), Vec2(-1, 1)}) {
        // The wall spans x from 4 to 8 and the overhang reaches left to x = -1, with its underside
        // at y = 7. The foot sits one unit below the floor so that no gap opens between them.
        std::vector<Vec2> hook{{4, -1}, {8, -1}, {8, 10}, {-1, 10}, {-1, 7}, {4, 7}};
        for (Vec2& point : hook) point *= mirror;
        for (const double delay : {0.0, 0.1, 0.2, 0.3}) {
            for (const auto& way : ways) {
                NewCourse();
                Terrain(hook);
                // Starts 1.8 units short of the first corner, against the first direction: (2.8,
                // 1) with a heading of (1, 0) gives (1, 1).
                Start(Sticky, (way.front().second - 1.8f * way.front().first) * mirror);
                for (const auto& leg : way) {
                    const Vec2 direction = leg.first * mirror, corner = leg.second * mirror;
                    SCOPED_TRACE(fmt::format("{} s late, on the way to ({}, {})", delay, corner.x, corner.y));
                    Steer(direction);
                    // True once the centre has passed the line through the corner at right angles
                    // to the heading. On the way up to (3, 5.8), that is when y reaches 5.8; how
                    // far off it is sideways is left to the next check.
                    ASSERT_TRUE(RunUntil([&] { return glm::dot(Position() - corner, direction) >= 0; }));
                    // A slime that lost its grip could still cross that line far out, so it must
                    // also be within one unit of the corner.
                    ASSERT_LT(glm::distance(Position(), corner), 1);
                    // The old direction stays held during the delay, as with a player who turns
                    // the stick too late.
                    RunSeconds(delay);
                }
            }
        }
    }
}

TEST_F(SlimeAbilities, StickyHoldsOnUntilItJumpsOff) {
    // The first case clings to the left face of the block and the second hangs from its underside.
    // `away` points off the surface, and only the wall jump is helped by steering.
    const struct { Vec2 at, away, steering; } cases[] = {{{-1, 20}, {-1, 0}, {-1, 0}}, {{10, 9}, {0, -1}, {0, 0}}};
    for (const auto& [at, away, steering] : cases) {
        NewCourse();
        Block({0, 10}, {20, 30});
        Start(Sticky, at);
        RunSeconds(3);
        // Three seconds without steering must not let the slime slip, on the wall or on the
        // ceiling.
        EXPECT_LT(glm::distance(Position(), at), 0.3);

        Steer(steering);
        slime->PerformJump();
        RunSeconds(1);
        // Only movement off the surface counts: sliding down the wall would add nothing to this
        // product.
        EXPECT_GT(glm::dot(Position() - at, away), 2);
    }
}

TEST_F(SlimeAbilities, RidesAMovingPlatform) {
    for (Mode mode : {Normal, Sticky}) {
        for (const Vec2& trip : {Vec2(8, 0), Vec2(0, 8)}) {
            NewCourse();
            SceneObject& lift = Platform({0, 5}, {4, 0.7f});
            // The top of the lift is at 5.35 and the slime's centre rests one unit above it, which
            // gives 6.35 here and the offset of 1.35 below.
            Start(mode, {0, 6.35f});
            for (int frame = 0; frame < 480; ++frame) {
                // The fraction climbs from 0 to 1 over 240 frames and falls back: frame 120 puts
                // the lift 4 units along its 8, and so does frame 360.
                lift.SetPosition(Vec2(0, 5) + trip * (std::min(frame, 480 - frame) / 240.0f));
                RunFrames();
                // Checked on each frame, since a slime that fell off could meet the lift again on
                // its way back.
                ASSERT_LT(glm::distance(Position(), Vec2(lift.Position()) + Vec2(0, 1.35f)), 1.3) << EnumName(mode);
            }
        }
    }
}

TEST_F(SlimeAbilities, RecoversFromBeingSqueezedByAPlatform) {
    for (Mode mode : {Normal, Sticky, Slippery}) {
        SCOPED_TRACE(EnumName(mode));
        NewCourse();
        SceneObject& press = Platform({0, 3.35f}, {4, 0.7f});
        Start(mode);
        for (int frame = 0; frame < 120; ++frame) {
            // The underside starts at y = 3, sinks to 1 by frame 60 and rises again, so a body 2
            // high is pressed into half its height.
            press.SetPosition(Vec2(0, 3.35f - std::min(frame, 120 - frame) / 30.0f));
            RunFrames();
        }
        RunSeconds(2);
        // Resting at the right height is not enough: the skin must be in order again and the body
        // must have regained most of its area.
        EXPECT_FALSE(IsTangled());
        EXPECT_GT(slime->SoftBody().AreaRatio(), 0.8);
        EXPECT_NEAR(Position().y, 1, 0.3);
    }
}

TEST_F(SlimeAbilities, NeverTunnelsThroughAThinPlatform) {
    for (Mode mode : {Normal, Sticky, Slippery}) {
        NewCourse();
        Platform({0, 10}, {30, 0.5f});
        Start(mode, {0, 20});
        // The velocity goes to all the parts, or the slow ones would hold the rest back. At 40
        // units per second a part covers about 0.67 units in a sixtieth of a second, more than the
        // 0.5 thickness of the platform.
        for (auto* part : slime->Object().GetComponentsInChildren<RigidBody2D>()) part->SetVelocity({0, -40});
        RunSeconds(3);
        EXPECT_GT(Position().y, 10.8) << EnumName(mode);
        EXPECT_FALSE(IsTangled()) << EnumName(mode);
    }
}

TEST_F(SlimeAbilities, SurvivesRandomPlayWhichRepeatsExactly) {
    // Plays a room from x = -14 to 14 and y = 0 to 14 and returns the position after each frame.
    // Two runs can only match if nothing carries over, hence the restart and dice seeded afresh
    // with 7.
    const auto play = [this](int seconds) {
        Restart();
        NewCourse();
        for (float side : {-1, 1}) Block({side * 17 - 3, -1}, {side * 17 + 3, 20});
        Block({-20, 14}, {20, 20});
        Block({-10, 1.3f}, {-6, 3});
        Terrain({{7, 0}, {14, 0}, {14, 4}});
        Terrain({{-3, 6}, {0, 6}, {-1.5f, 9}});
        Platform({4, 4}, {4, 0.5f});
        Start(Normal);

        RandomSource dice(7);
        std::vector<Vec2> path;
        int tangledFrames = 0;
        // Stopping at the first failure keeps a broken run from reporting the same trouble for
        // thousands of frames.
        for (int frame = 0; frame < seconds * 60 && !HasFailure(); ++frame) {
            if (dice.Range(0, 30) == 0) Steer({dice.Range(-1, 2), dice.Range(-1, 2)});
            if (dice.Range(0, 25) == 0) slime->PerformJump();
            if (dice.Range(0, 90) == 0) SetMode(static_cast<Mode>(dice.Range(0, 3)));
            RunFrames();
            path.push_back(Position());
            // Counts tangled frames in a row and drops to 0 as soon as the body is in order, so
            // brief tangles pass but one that lasts 120 frames does not.
            tangledFrames = IsTangled() ? tangledFrames + 1 : 0;
            EXPECT_LT(tangledFrames, 120) << "frame " << frame;
            EXPECT_LT(slime->SoftBody().AreaRatio(), 1.5) << "frame " << frame;
            EXPECT_TRUE(Rect({-14, 0}, {14, 14}).Contains(Position())) << "frame " << frame;
        }
        return path;
    };
    const std::vector<Vec2> again = play(20);
    // std::equal takes its length from the first range, so the short run comes first: its 1200
    // positions are compared with the opening of the 300 second run, without tolerance.
    EXPECT_TRUE(std::equal(again.begin(), again.end(), play(300).begin()));
}

}  // namespace
