/*
 * Drives coroutines, per-frame actions and the global updater through simulated frames, and reads
 * the outcome from a string to which each action adds its letter. The order of letters shows which
 * clock or phase ran an action, and TrackedCount() shows when the manager lets go of a routine's
 * record. Failures inside actions are expected in the log instead of reaching the frame loop.
 */
#include "engine/core/clock.h"
#include "support/engine_test.h"
#include "tarnvel/routines/coroutine_extensions.h"
#include "tarnvel/routines/coroutine_manager.h"
#include "tarnvel/routines/updater.h"

using namespace engine;
using namespace Tarnvel;
using namespace Tarnvel::CoroutineExtensions;
using namespace testing;

namespace {

class RoutinesTest : public EngineTest {
protected:
    Delegate<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    CoroutineManager& manager = *CoroutineManager::Instance();
    std::string notes;
};

TEST_F(RoutinesTest, EachWaitingRoutineKeepsToItsOwnClock) {
    // With scaled time standing still, the DelayedCall behind 's' cannot advance, while
    // WaitForTimeAndDoAction counts real seconds and the next-frame wait counts none.
    The<Clock>().timeScale = 0;
    manager.RunCoroutine(WaitForTimeAndDoAction(2, Note('r')));
    manager.DelayedCall(1, Note('s'));
    manager.RunCoroutine(WaitForTheNextFrameAndDo(Note('e')));
    RunSeconds(1.9);
    EXPECT_EQ(notes, "e");
    RunSeconds(0.1);
    EXPECT_EQ(notes, "er");

    The<Clock>().timeScale = 1;
    // A duration of 0 never runs its action, while 0.04 s covers three frames. The 's' comes last
    // because its one scaled second starts counting only now.
    manager.RunCoroutine(DoActionEveryFrameForDuration(0, Note('x')));
    manager.RunCoroutine(DoActionEveryFrameForDuration(0.04f, Note('f')));
    RunSeconds(1);
    EXPECT_EQ(notes, "erfffs");
    EXPECT_EQ(manager.TrackedCount(), 0);
}

TEST_F(RoutinesTest, KillingStopsARoutineAndDropsItsRecordEvenFromInside) {
    const RoutineHandle killed = manager.DelayedCall(1, Note('k'));
    RoutineHandle self;
    // The lambda takes self by reference because the handle is assigned only after DelayedCall
    // returns. By the time it runs, at 0.5 s, self names the routine that is running.
    self = manager.DelayedCall(0.5f, [&] { manager.KillCoroutine(self); });
    manager.DelayedCall(1, Note('a'));
    manager.KillCoroutine(killed);
    // Killing the same handle twice must not touch another record: of the three calls, two stay
    // tracked.
    manager.KillCoroutine(killed);
    EXPECT_EQ(manager.TrackedCount(), 2);
    RunSeconds(1);
    EXPECT_EQ(notes, "a");

    for (int i = 0; i < 3; ++i) manager.DelayedCall(1, Note('z'));
    manager.KillAllCoroutines();
    EXPECT_EQ(manager.TrackedCount(), 0);
    RunSeconds(1);
    EXPECT_EQ(notes, "a");
}

TEST_F(RoutinesTest, ARoutineEndsWithItsHostAndIsPrunedByTheNextReport) {
    auto& host = Spawn("name: Host").AddComponent<AsyncProcessor>();
    manager.DelayedCall(1, Note('h'), &host);
    // Stop() ends the routine without going through the manager, so its record stays behind, as
    // does that of 'h', whose host is destroyed next.
    Stop(manager.DelayedCall(1, Note('s')));
    host.Object().DestroyNow();
    // The host is already destroyed here, yet the call is accepted and still runs, even after the
    // scene is unloaded.
    manager.DelayedCall(1, Note('m'), &host);
    The<Scene>().Unload();
    // Three records are counted although only 'm' can still run. When 'm' finishes, the two dead
    // records go along with its own.
    EXPECT_EQ(manager.TrackedCount(), 3);
    RunSeconds(1);
    EXPECT_EQ(notes, "m");
    EXPECT_EQ(manager.TrackedCount(), 0);
}

TEST_F(RoutinesTest, AFailedDelayedCallIsLoggedAndFinishes) {
    manager.DelayedCall(0, [] { throw std::runtime_error("broken"); });
    // Calling an empty delegate throws bad_function_call, so a null action takes the same path as
    // one that throws: it is logged and its record is dropped.
    manager.DelayedCall(0, nullptr);
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("DelayedActions.WaitingFor: runtime_error, broken\n"),
                                              StartsWith("DelayedActions.WaitingFor: bad_function_call")));
    EXPECT_EQ(manager.TrackedCount(), 0);
}

TEST_F(RoutinesTest, AnActionUpdaterSamplesByASharedCounterAndDefersChanges) {
    ActionUpdater updater;
    // Runs Update() count times and puts a dot after each pass, so the letters between two dots
    // belong to one pass.
    const auto passes = [&](int count) {
        notes.clear();
        for (int i = 0; i < count; ++i, notes += '.') updater.Update();
        return notes;
    };
    const Delegate<> a = Note('a');
    updater.EveryFrame(a);
    updater.RemoveFrameAction(a);
    // An interval of 0 is refused with an error, and adding then removing an action before any
    // pass leaves nothing to run, hence the lone dot.
    updater.EveryNthFrame(0, a);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("FrameSampling")));
    EXPECT_EQ(passes(1), ".");

    updater.EveryNthFrame(-3, Note('t'));
    updater.EveryFrame(a);
    updater.EveryFrame(a);
    // The interval -3 works as 3, and it is counted from the updater's first pass, not from when
    // the action was added. Pass 1 ran above, so 't' falls on pass 3, the second one here. An
    // action added twice runs twice.
    EXPECT_EQ(passes(2), "aa.taa.");
    updater.RemoveFrameAction(a);
    updater.EveryFrame([&] { updater.Reset(); });
    updater.EveryFrame(a);
    // Reset() called during a pass waits until that pass is over: the 'a' added after it still
    // runs once, and the next two passes are empty. Even 't', due on pass 6, is gone.
    EXPECT_EQ(passes(3), "a...");
}

TEST_F(RoutinesTest, TheUpdaterRunsEachListInItsPhaseAndReportsOnlyNewFailures) {
    IUpdater& updater = *Updater::Instance();
    updater.EveryLateFrame(Note('l'));
    // The message depends on how far notes has grown. It is "early" at sizes 1 and 4 in the first
    // two frames and "late" at size 7 in the third, so the repeated "early" is logged once. The
    // 'u' action behind it runs regardless.
    updater.EveryUpdateFrame([this] { throw std::runtime_error(notes.size() < 6 ? "early" : "late"); });
    updater.EveryUpdateFrame(Note('u'));
    updater.EveryFixedStep(Note('f'));
    RunFrames(3);
    EXPECT_EQ(notes, "fulfulful");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Tarnvel.ActionUpdater.Update : "), HasSubstr("early")),
                                              HasSubstr("late")));
}

TEST_F(RoutinesTest, TheUpdaterRemovesAnActionOnlyFromTheListThatIsNamed) {
    IUpdater& updater = *Updater::Instance();
    const Delegate<> late = Note('l'), frame = Note('u'), step = Note('f');
    updater.EveryLateNthFrame(1, late);
    updater.EveryUpdateNthFrame(2, frame);
    updater.EveryFixedNthStep(3, step);
    const auto threeFramesWithout = [&](const Delegate<>& l, const Delegate<>& u, const Delegate<>& f) {
        updater.RemoveLateFrameAction(l);
        updater.RemoveUpdateFrameAction(u);
        updater.RemoveFixedStepAction(f);
        RunFrames(3);
        return std::exchange(notes, {});
    };
    // Each action is named to a list that does not hold it, so nothing is removed. With intervals
    // 1, 2 and 3, the frames give "l", "ul" and "fl". The second call names the right lists and
    // silences them.
    EXPECT_EQ(threeFramesWithout(frame, step, late), "lulfl");
    EXPECT_EQ(threeFramesWithout(late, frame, step), "");
}

}  // namespace
