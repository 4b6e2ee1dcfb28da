/*
 * Runs tweens for known spans of time and compares the position, scale or angle of one box with
 * values worked out by hand. TweenLibrary builds a tween, which is either started by itself,
 * giving a handle to ask or kill, or put into a sequence that plays it. Completion callbacks add
 * their names to a shared list, so tests can check their order and that none runs twice or after a
 * kill.
 */
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/tween/tween_library.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the distance covered is proportional to the time. Without it a move follows
    // out-quad, as the first fixture test shows.
    Tween MoveX(float x, float seconds) { return TweenLibrary::Move(box, {x, 0, 0}, seconds).Eased(Ease::Linear); }
    Delegate<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    float X() const { return box.Position().x; }
    float Angle() const { return box.WorldRotation().Euler().z; }

    SceneObject& box = The<Scene>().CreateObject("Box");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseJoinsItsEnds) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        // Samples just inside the ends reveal a jump there that the exact ends could hide.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(member.value), 0.0001f), 0, 0.02) << member.name;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(member.value), 0.9999f), 1, 0.02) << member.name;
    }
}

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndCompletesOnce) {
    const TweenHandle tween = TweenLibrary::Move(box, {10, 0, 0}, 1).Delayed(0.5f).Then(Note("done")).Start();
    RunSeconds(0.25);
    EXPECT_TRUE(tween.IsPlaying());
    // Moved during the delay, so the tween must start from 2 and not from the 0 it was built at.
    box.SetPosition(Vec2(2, 0));

    RunSeconds(0.75);
    // One second has passed, half of it delay. Out-quad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, so x is
    // 8.
    EXPECT_NEAR(X(), 2 + 8 * 0.75, 1e-3) << "out-quad at half time";
    RunSeconds(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsPlaying());
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    const TweenHandle killed = MoveX(10, 1).Then(Note("killed")).Start();
    SceneObject& doomed = box.CreateChild("Doomed");
    const TweenHandle orphan = TweenLibrary::Scale(doomed, Vec3(2), 1).Then(Note("orphan")).Start();
    TweenLibrary::DelayedCall(doomed, 1, Note("orphan call"));
    // The sequence belongs to the box, so it completes even though the target of the tween inside
    // it is destroyed.
    TweenLibrary::Sequence(box).Append(TweenLibrary::Scale(doomed, Vec3(3), 1)).Then(Note("sequence")).Start();

    RunSeconds(0.5);
    killed.Kill();
    doomed.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, ASequencesEaseBendsItsWholeTimeline) {
    TweenLibrary::Sequence(box)
        .Eased(Ease::InQuad)
        .AppendCall(Note("first"))
        .Append(MoveX(4, 1))
        .Join(TweenLibrary::Scale(box, Vec3(3), 0.5f))
        .AppendCall(Note("middle"))
        .Append(MoveX(0, 1))
        .Then(Note("last"))
        .Start();
    // Even a call at the very beginning waits for a frame and does not run inside Start.
    EXPECT_TRUE(notes.empty());

    // The timeline lasts 2 s, since the joined scale runs beside the first move. In-quad turns
    // half the time into a quarter of it: 0.5 * 0.5 * 2 = 0.5 s.
    RunSeconds(1);  // half a second of its timeline
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(box.LocalScale().x, 3);
    // 0.75 * 0.75 * 2 = 1.125, so the second move is an eighth done on its way from 4 to 0, at
    // 3.5.
    RunSeconds(0.5);  // 1.125 s
    EXPECT_NEAR(X(), 3.5, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("first", "middle", "last"));
}

TEST_F(TweenTest, ACallMayKillItsOwnSequenceStartAnotherOrThrow) {
    TweenHandle self;
    const auto replace = [&] {
        // The call runs in a frame after Start has returned, so self already holds the sequence's
        // handle.
        self.Kill();
        MoveX(-1, 0).Then([] { throw std::runtime_error("broken"); }).Start();
    };
    self = TweenLibrary::Sequence(box).AppendCall(replace).Append(MoveX(5, 0)).Then(Note("done")).Start();

    RunFrames();
    // The move to 5 died with its sequence, and the move to -1 does not act yet in the frame that
    // started it.
    EXPECT_EQ(X(), 0);
    RunFrames(2);
    EXPECT_EQ(X(), -1);
    EXPECT_TRUE(notes.empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TweenTest, EachClockCountsItsOwnTime) {
    MoveX(60, 1).Start(TweenClock::Step);
    // Two whole steps fit into two and a half, and the remaining half moves nothing. Each step is
    // a sixtieth of the second, so x is 2.
    running->Frame(2.5 * Clock::kStep);
    EXPECT_NEAR(X(), 2, 1e-3);

    // Stops the clock that tweens use by default, while a delayed call goes on counting real time.
    The<Clock>().timeScale = 0;
    TweenLibrary::Sequence(box).Delayed(0.1f).Then(Note("scaled")).Start();
    TweenLibrary::DelayedCall(box, 0.5f, Note("real"));
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, AYoyoGoesThereAndBackUntilItsTargetsTweensAreKilled) {
    MoveX(4, 1).Yoyo().Start();
    // A quarter of a second into the way back: 4 - 1 = 3. One second later it is as far into the
    // next way forward, at 1.
    RunSeconds(1.25);
    EXPECT_NEAR(X(), 3, 1e-3);
    RunSeconds(1);
    EXPECT_NEAR(X(), 1, 1e-3);
    TweenLibrary::KillAll(box);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(TweenTest, RotateTakesTheShortWayAndEverySpinGoesForward) {
    TweenLibrary::Rotate(box, {0, 0, -30}, 1).Eased(Ease::Linear).Start();
    RunSeconds(0.5);
    // From 0 to -30 the half is -15, which reads as 345. The long way round would give 165.
    EXPECT_NEAR(Angle(), 345, 0.01);
    RunSeconds(0.5);

    for (const float to : {5 * 360 + 90.0f, 2 * 360 + 45.0f}) {
        const float from = Angle();
        TweenLibrary::Spin(box, {0, 0, to}, 1).Eased(Ease::Linear).Start();
        RunFrames();
        // The first frame covers a sixtieth of the whole turn: from 330 to 1890 that is 26
        // degrees, giving 356. Full turns are kept and not shortened as with Rotate.
        EXPECT_NEAR(Angle(), from + (to - from) / 60, 0.01);
        RunSeconds(1);
        EXPECT_NEAR(Angle(), std::fmod(to, 360), 0.01);
    }
}

}  // namespace
