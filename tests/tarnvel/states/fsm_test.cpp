/*
 * Runs the state machine, its nested sub-states and their screens with small logging doubles, then
 * compares the log with the expected order of calls. A switch asked for while a state is starting
 * or in transition waits in a queue until that transition ends. The doubles log handler
 * registration and screen calls, so a wrong order shows up as a wrong list of lines. Ownership
 * matters as well: the machine may hold the last reference to a state that is still executing.
 */
#include "support/engine_test.h"
#include "tarnvel/events/event_dispatcher.h"
#include "tarnvel/injection/injector.h"
#include "tarnvel/states/fsm_state.h"

using namespace Tarnvel;
using namespace testing;
using engine::LogSink;

namespace {

// The count is kept in the screen object itself, so a number above 1 proves that successive
// sub-states were given the same screen.
struct Stage : FsmStateScreen {
    void Enter() override { LogSink::Info("enter"); }
    void Exit() override { LogSink::Info("exit"); }
    void SubstateIn(IAppState&) override { LogSink::Info("sub in {}", ++substates); }
    void SubstateOut(IAppState&) override { LogSink::Info("sub out"); }
    int substates = 0;
};

// A state that logs when its handlers are registered and removed. The using lines make inherited
// members reachable so that a test can finish a transition by hand.
struct Act : AppState<FsmStateScreen> {
    explicit Act(std::string label) : name(std::move(label)) {}
    void RegisterEventHandlers() override {
        LogSink::Info("+{}", name);
        onInit();
    }
    void UnregisterEventHandlers() override { LogSink::Info("-{}", name); }
    void TransitionIn() override {
        // Skipping the base call leaves the transition open until someone calls
        // TransitionInFinished().
        if (!slow) AppState::TransitionIn();
    }
    // Switches away from inside the state's own method and then reads its members, which works
    // only if the machine keeps the dropped state alive until the call returns.
    void GiveWayTo(std::shared_ptr<IAppState> next) {
        Fsm->SwitchState(std::move(next));
        LogSink::Info("{} destroyed: {}", name, IsDestroyed);
    }
    using AppState::Screen;
    using AppState::TransitionInFinished;

    std::string name;
    bool slow = false;
    engine::Delegate<> onInit;
};

class FsmTest : public EngineTest {
protected:
    FsmTest() {
        injector.MapObject<IInjector>(&injector);
        injector.MapSingletonOf<IEventDispatcher, EventDispatcher>();
        injector.InjectInto(fsm);
    }
    static std::shared_ptr<Act> Make(const char* name) { return std::make_shared<Act>(name); }

    // Declared before fsm, so it is destroyed after it and outlives the machine it was injected
    // into.
    Injector injector{Marker::InjectAttribute};
    Fsm fsm;
};

TEST_F(FsmTest, SwitchesAskedForDuringInitOrATransitionRunInOrder) {
    const auto a = Make("a");
    a->slow = true;
    // onInit runs inside RegisterEventHandlers, while "a" is still being started, so the request
    // for "b" has to queue.
    a->onInit = [&] { fsm.SwitchState(Make("b")); };
    fsm.SwitchState(a);
    fsm.SwitchState(Make("c"));
    EXPECT_EQ(fsm.CurrentState(), a.get());
    EXPECT_EQ(fsm.CurrentTransition(), TransitionType::TransitionIn);
    a->TransitionInFinished();
    // Finishing the transition releases the whole queue: "a" gives way to "b", which finishes at
    // once and gives way to "c". A state that is left has its handlers removed twice, hence the
    // doubled lines.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("+a", "-a", "-a", "+b", "-b", "-b", "+c"));
    EXPECT_EQ(fsm.CurrentTransition(), TransitionType::None);
}

TEST_F(FsmTest, AStateOutlivesTheCallInWhichItIsDropped) {
    fsm.SwitchState(Make("a"));
    // A Ref does not own its object and turns false when that object is gone, so it can watch the
    // state without prolonging its life.
    const engine::Ref<Act> a = dynamic_cast<Act*>(fsm.CurrentState());
    a->GiveWayTo(Make("b"));
    EXPECT_THAT(log.TakeInfos(), Contains("a destroyed: true"));
    EXPECT_TRUE(a);
    // The dropped state is released by the time a frame has passed, not during the call that
    // dropped it.
    RunFrames();
    EXPECT_FALSE(a);
}

TEST_F(FsmTest, DestroyingAnIdleMachineLeavesItOnlyQueueing) {
    fsm.Destroy();
    fsm.SwitchState(Make("a"));
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    // The machine stays in TransitionOut after Destroy(), so the new state waits in the queue and
    // does not become current.
    EXPECT_EQ(fsm.CurrentTransition(), TransitionType::TransitionOut);
}

TEST_F(FsmTest, AStateKeepsAGivenScreenOfItsClass) {
    struct Plain : AppStateScreen {};
    const auto act = Make("a");
    const auto stage = std::make_shared<Stage>();
    act->SetScreen(stage);
    act->SetScreen(std::make_shared<Plain>());
    // Neither call replaces the stage. The wrong class is reported as an error, while null is
    // ignored silently, so one error is expected for two calls.
    act->SetScreen(nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is not of the type Tarnvel.FsmStateScreen")));
    fsm.SwitchState(act);
    EXPECT_EQ(act->Screen, stage);
}

TEST_F(FsmTest, SubStatesShareTheirMachinesScreenAndEndWithIt) {
    const auto play = std::make_shared<FsmState<Stage>>();
    fsm.SwitchState(play);
    play->SwitchState(std::make_shared<SubState<Stage>>());
    play->SwitchState(std::make_shared<SubState<Stage>>());
    // Entering a sub-state first tells the shared screen through SubstateIn and then calls Enter()
    // on it. Leaving mirrors this with SubstateOut and Exit(). The 2 shows that the second
    // sub-state met the same Stage.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("enter", "sub in 1", "enter", "sub out", "exit", "sub in 2", "enter"));

    // A state that is not a matching SubState draws a warning but is not turned away: Destroy()
    // below still removes its handlers. The log is emptied in between so that only the lines from
    // Destroy() are compared.
    play->SwitchState(Make("stray"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Given state has to be Tarnvel.SubState<Stage>")));
    log.TakeInfos();
    fsm.Destroy();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("exit", "exit", "-stray", "-stray"));
    EXPECT_EQ(play->CurrentState(), nullptr);
}

TEST_F(FsmTest, AStateWhoseInitFailsCanStillBeLeft) {
    const auto broken = Make("a");
    broken->onInit = [] { throw std::runtime_error("broken"); };
    // The exception leaves SwitchState, but the machine must not stay locked in the half-finished
    // start. The next switch removes the handlers of "a" as usual and enters "b".
    EXPECT_ANY_THROW(fsm.SwitchState(broken));
    fsm.SwitchState(Make("b"));
    EXPECT_THAT(log.TakeInfos(), ElementsAre("+a", "-a", "-a", "+b"));
}

TEST(AppStateScreenTest, ATransitionIsOverByTheTimeItsCallbackRuns) {
    struct Curtain : AppStateScreen {
        using AppStateScreen::InvokeTransitionInFinished, AppStateScreen::InvokeTransitionOutFinished;
        using AppStateScreen::TransitionType;
    } curtain;
    std::vector<TransitionType> seen;
    const auto look = [&] { seen.push_back(curtain.TransitionType); };
    // look is called by hand after Enter() and after Exit(), and a third time as this callback.
    // That last call sees None, so the field is reset before the callback runs. No callback is set
    // for the way in, so finishing that one adds nothing.
    curtain.TransitionOutFinished = look;
    curtain.Enter();
    look();
    curtain.InvokeTransitionInFinished();
    curtain.Exit();
    look();
    curtain.InvokeTransitionOutFinished();
    EXPECT_THAT(seen, ElementsAre(TransitionType::TransitionIn, TransitionType::TransitionOut, TransitionType::None));
}

}  // namespace
