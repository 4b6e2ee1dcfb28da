/*
 * Runs coroutines and delayed calls on components and records the frame number whenever one gets
 * past a wait. The lists of frames show both how long a wait took and that nothing went on after
 * its end. Frames last a sixtieth of a second, so seconds turn into frame numbers that can be
 * compared exactly.
 */
#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Routines : public EngineTest {
protected:
    void Mark() { frames.push_back(The<Clock>().FrameCount()); }

    FrameRoutine MarkAfter(Wait wait) {
        co_await wait;
        Mark();
    }
    // Marks once at its start and then after each kind of wait. Every wait sits in an inner
    // routine, so the outer one must go on in the very frame in which the inner one ends.
    FrameRoutine AllWaits() {
        Mark();
        co_await MarkAfter(NextFrame());
        co_await MarkAfter(EndOfFrame());
        co_await MarkAfter(Seconds(1));
        co_await MarkAfter(RealSeconds(1));
    }
    FrameRoutine Do(std::function<void()> action) {
        // Waiting first lets StartRoutine return, so the handle is already assigned when the
        // action stops it.
        co_await NextFrame();
        action();
        co_await MarkAfter(NextFrame());
    }
    // Wraps the routine that gets ended in another one. Both this mark and the one in Do() must
    // stay out, which shows that the whole chain has ended.
    FrameRoutine Await(FrameRoutine inner) {
        co_await std::move(inner);
        Mark();
    }

    SceneComponent& NewHost() { return Spawn("{}").AddComponent<SceneComponent>(); }

    std::vector<std::int64_t> frames;
};

TEST_F(Routines, EachWaitLastsAsLongAsItSays) {
    The<Clock>().timeScale = 0.5f;
    const RoutineHandle handle = NewHost().StartRoutine(AllWaits());
    RunSeconds(4);
    // The routine starts at once in frame 0. NextFrame leads to frame 1 and EndOfFrame stays in
    // it. At half speed one second takes 120 frames, up to 121, while a real second ignores the
    // time scale and takes 60 more, up to 181.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 121, 181));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndFromWithinOrWithTheirHost) {
    RoutineHandle handle;
    // Each entry ends the routine while it is itself running: through its handle, through its host
    // or by an exception. Only the exception may leave an error in the log.
    const std::function<void(SceneComponent&)> endings[] = {
        [&](SceneComponent&) { handle.Stop(); },
        [](SceneComponent& host) { host.StopAllRoutines(); },
        [](SceneComponent& host) { host.Object().SetActive(false); },
        [](SceneComponent& host) { host.DestroyComponentNow(); },
        [](SceneComponent& host) { host.Object().Destroy(); },
        [](SceneComponent&) { throw std::runtime_error("oops"); },
    };
    for (const auto& end : endings) {
        SceneComponent& host = NewHost();
        // The action refers to locals of this pass, so the frames must run before the pass ends.
        handle = host.StartRoutine(Await(Do([&] { end(host); })));
        RunFrames(3);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(frames, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Routines, DelayedCallsAreCancelledByNameAndEndWithTheirOwner) {
    SceneComponent& host = NewHost();
    SceneComponent& shortLived = NewHost();
    host.CallAfter("Kept", 0.5f, [&] { host.CallAfter("Again", 0, [&] { Mark(); }); });
    host.CallAfter("Cancelled", 0.1f, [&] { Mark(); });
    // It has the same name as the host's call, but belongs to another component, whose object is
    // destroyed before the 0.2 seconds are over.
    shortLived.CallAfter("Kept", 0.2f, [&] { Mark(); });
    host.CancelCalls("Cancelled");
    shortLived.Object().Destroy();
    RunSeconds(1);
    // Half a second is 30 frames. The call made from there has no delay, yet it runs one frame
    // later, in 31, and not within the same one.
    EXPECT_THAT(frames, ElementsAre(31));
}

}  // namespace
