/*
 * Follows project and scene contexts from boot to shutdown through the notes that the helper
 * classes write to the info log. A mapper binds services and a command to the scene's start event;
 * that command switches the state machine to a state, which notes the title of the injected rules.
 * Most expectations therefore compare whole lists of notes, where the order matters as much as the
 * content. The rules come from the project context unless a scene context brings its own, so tests
 * call Boot first when they need a project that outlives scene loads.
 */
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"
#include "tarnvel/context/project_context.h"
#include "tarnvel/context/scene_context.h"
#include "tarnvel/context/start_events.h"
#include "tarnvel/framework_types.h"
#include "tarnvel/routines/app_monitor.h"
#include "tarnvel/states/app_state.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

void Note(std::string_view what) {
    LogSink::Write(LogLevel::Info, what);
}

struct Rules : DataAsset {
    static void Describe(Fields<Rules>& fields) { fields.Add("title", &Rules::title); }
    std::string title;
};

/// Has no phases, so nothing but its mapping owns it.
struct Ledger : Tracked {
    void Write(std::string_view what) const { Note(what); }
};

struct PlayState : AppState<FsmStateScreen> {
    void RegisterEventHandlers() override { Note("enter " + rules->title); }
    void Destroy() override {
        AppState::Destroy();
        // The mapping alone owns the ledger, so this note appears only if the state is ended while
        // that mapping still stands.
        ledger->Write("leave");
    }
    Injected<Rules> rules{this};
    Injected<Ledger> ledger{this};
};

struct StartCommand : Command {
    void Execute() override { fsm->SwitchState(std::make_shared<PlayState>()); }
    Injected<IFsm> fsm{this};
};

struct Worker : Tracked, IAwakable, IStartable, IDestroyable, ILateDestroyable {
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnLateDestroy() override { Note("late destroy"); }
};

struct EarlyWorker : Tracked, IStartable {
    void Start() override { Note("early start"); }
};

struct SceneMapper : ComponentMapper {
    void MapBindings() override {
        Injector->MapSingletonInterfaces<Worker>();
        // Lower numbers start first: -5 puts "early start" ahead of the "start" of Worker,
        // although Worker is mapped before it.
        Injector->MapSingletonInterfaces<EarlyWorker>(-5);
        Injector->MapSingletonInterfaces<IFsm, Fsm>(-1);
        Injector->MapSingleton<Ledger>();
        Injector->MapObject<AppMonitor>(AppMonitor::Instance());
        CommandMap->MapCommand<SceneStartEvent, StartCommand>();
    }
    void UnmapBindings() override {
        Injector->Unmap<Worker>();
        Injector->Unmap<IFsm>();
        Injector->Unmap<Ledger>();
        CommandMap->UnmapCommand<SceneStartEvent>();
    }
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first frame"); }
};

struct ProjectMapper : ComponentMapper {
    void MapBindings() override {
        EventDispatcher->AddListener<ProjectStartEvent>([](const auto&) { Note("project start"); });
    }
    void UnmapBindings() override { Note("project end"); }
};

struct OtherContext : SceneContext {};

// The entry "self" names the object that carries the context, so the mapper sits beside it on the
// same object. The text serves both as a written asset and as a directly spawned object.
constexpr const char* kProject = R"(
ProjectContext: {_mappers: [self], _dataAssets: [{type: Rules, title: chess}]}
ProjectMapper: {})";

class ContextTest : public EngineTest {
protected:
    ContextTest() : EngineTest({.registerTypes = RegisterFrameworkTypes}) {
        The<TypeRegistry>().Add<Rules, SceneMapper, ProjectMapper, OtherContext>();
        // The position in this list is the number that Load takes, so Load(1) opens "Second",
        // which most tests use or overwrite.
        The<ProjectSettings>().scenes = {"First", "Second"};
        WriteAsset("Second",
                   "children: [{name: Mapper, SceneMapper: {}}, {name: Context, SceneContext: {_mappers: [Mapper]}}]");
    }

    // The result holds everything noted since the infos were last taken. On a reload, the ending
    // of the old scene therefore comes before the start of the new one.
    std::vector<std::string> Load(int scene) {
        The<SceneLoader>().LoadScene(scene);
        RunFrames();
        return log.TakeInfos();
    }
    // Loads the first scene, whose project context stays alive when Load(1) replaces that scene.
    void Boot() {
        WriteAsset("Boot", kProject);
        WriteAsset("First", "children: [{use: Boot}]");
        EXPECT_THAT(Load(0), ElementsAre("project start"));
    }
    // Looks the context up by name at each call, so after a reload it gives the new scene's
    // dispatcher.
    static IEventDispatcher& SceneDispatcher() { return *ComponentOf<SceneContext>("Context").EventDispatcher; }
};

TEST_F(ContextTest, BootsIntoAStateAndEndsItOnAReloadAndOnQuitting) {
    Boot();
    // The state is entered before the first frame note, while the worker's phases wait for the
    // frames run below.
    EXPECT_THAT(Load(1), ElementsAre("create", "enter chess", "first frame"));
    RunFrames();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("awake", "early start", "start"));

    const engine::Ref<IEventDispatcher> oldDispatcher = &SceneDispatcher();
    EXPECT_THAT(Load(1), ElementsAre("leave", "destroy", "late destroy", "create", "enter chess", "first frame"));
    // The reference doesn't keep its object alive, so it turns empty once the old context has let
    // go of its dispatcher.
    EXPECT_FALSE(oldDispatcher);
    // The old scene's command bindings are already gone when SceneMapper::UnmapBindings asks to
    // remove the one for SceneStartEvent, which gives this warning.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("NO COMMAND MAPPING FOR Tarnvel.SceneStartEvent")));

    // Ends the running engine. The scene's notes must come before "project end", because the scene
    // uses what the project provides.
    running.reset();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("leave", "destroy", "late destroy", "project end"));
}

TEST_F(ContextTest, EndsCleanlyWhicheverPartGoesFirst) {
    Boot();
    // Each entry destroys one part ahead of the rest. Boot has to stay last: it isn't loaded again
    // within the loop, and without a project context the next scene would not start.
    const std::function<void()> firstToGo[] = {
        [] { ObjectNamed("Mapper").DestroyNow(); },
        [] { ObjectNamed("Context").DestroyNow(); },
        [] { ComponentOf<SceneKernel>("Context").DestroyComponentNow(); },
        [] { ObjectNamed("Boot").DestroyNow(); },
    };
    for (const auto& destroy : firstToGo) {
        Load(1);
        destroy();
        RunFrames();
        The<Scene>().Unload();
        // Load has already taken the notes of the start, so these are the notes of the ending. A
        // count of one shows that the ending was neither lost nor repeated when the unload
        // followed the early destruction.
        EXPECT_THAT(log.TakeInfos(), AllOf(Contains("leave").Times(1), Contains("destroy").Times(1)));
    }
}

TEST_F(ContextTest, ASceneContextMakesTheProjectContextFromItsResourceAndASecondOneGoes) {
    WriteAsset("ProjectContext", kProject);
    // Without Boot, the project context comes from the asset of that name. "project start" now
    // follows "enter chess", because the scene is what brings the project into being.
    EXPECT_THAT(Load(1), ElementsAre("create", "enter chess", "project start", "first frame"));
    const engine::Ref<SceneObject> second = &Spawn(kProject);
    RunFrames();
    EXPECT_FALSE(second);
    // The spare context carries a ProjectMapper too, so a note here would mean that its departure
    // had unmapped something.
    EXPECT_THAT(log.TakeInfos(), Not(Contains("project end")));
    EXPECT_THAT(The<Scene>().FindAll<ProjectContext>(), SizeIs(1));
}

TEST_F(ContextTest, WithoutAProjectContextNothingStartsOrEnds) {
    EXPECT_THAT(Load(1), ElementsAre("create", "first frame"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'ProjectContext'")));
    running.reset();
    // Unmapping a command that was never bound would warn, so an empty list shows that the ending
    // skips what never started.
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(ContextTest, ALoneContextStartsAtCreationAndSubclassesAndInactiveOnesNever) {
    Boot();
    WriteAsset("Second", R"(
children:
  - {name: Mapper, SceneMapper: {}}
  - {name: Lone, SceneContext: {_useProjectContext: false, _mappers: [Mapper], _dataAssets: [{type: Rules, title: go}]}}
  - {name: Subclass, OtherContext: {}}
  - {name: Inactive, active: false, SceneContext: {}})");
    // "enter go" comes before "create": a context that waits for no project starts as it is
    // created, whereas those in the tests above start after "create". The title "go" comes from
    // its own data assets.
    EXPECT_THAT(Load(1), ElementsAre("enter go", "create", "first frame"));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty()) << "the project's rules were never mapped";
    EXPECT_FALSE(ComponentOf<SceneContext>("Subclass").IsInitiated());
    EXPECT_FALSE(ComponentOf<SceneContext>("Inactive").IsInitiated());
}

TEST_F(ContextTest, TwoContextsInOneSceneEachGetServicesAndAStartOfTheirOwn) {
    Boot();
    WriteAsset("Second", R"(
children:
  - {name: Mapper, SceneMapper: {}}
  - {name: Context, SceneContext: {_mappers: [Mapper]}}
  - {name: OtherMapper, SceneMapper: {}}
  - {name: Other, SceneContext: {_mappers: [OtherMapper]}})");
    // Both scene contexts take their rules from the one project context, but each has its own
    // mapper, and so its own state machine and worker.
    EXPECT_THAT(Load(1), AllOf(Contains("enter chess").Times(2), Contains("first frame").Times(2)));
    RunFrames();
    EXPECT_THAT(log.TakeInfos(), AllOf(Contains("awake").Times(2), Contains("start").Times(2)));

    const auto& other = ComponentOf<SceneContext>("Other");
    EXPECT_NE(other.Injector, ComponentOf<SceneContext>("Context").Injector);
    EXPECT_NE(other.EventDispatcher.get(), &SceneDispatcher());
    EXPECT_TRUE(ObjectNamed("Other").GetComponent<SceneKernel>() && ObjectNamed("Context").GetComponent<SceneKernel>());
    The<Scene>().Unload();
    EXPECT_THAT(log.TakeInfos(), AllOf(Contains("leave").Times(2), Contains("destroy").Times(2)));
}

TEST_F(ContextTest, WhatTheProjectGainsAfterAnUnloadIsInjectedByTheNextScene) {
    struct Latecomer : Tracked, Injectable {
        Injected<IEventDispatcher> dispatcher{this};
    } latecomer;
    Boot();
    Load(1);
    ComponentOf<ProjectContext>("Boot").Injector->MapObject(&latecomer);
    // The scene has already done its injecting, so a later mapping in the project's injector
    // leaves the field empty until the next scene starts.
    EXPECT_FALSE(latecomer.dispatcher);
    Load(1);
    // Although it was mapped in the project, the object receives the dispatcher of the scene that
    // injects it.
    EXPECT_EQ(latecomer.dispatcher.Get(), &SceneDispatcher());
}

TEST_F(ContextTest, TheKernelTicksByPriorityAndTakesInThoseAddedDuringATick) {
    struct Ticker : IUpdatable, IFixedUpdatable, ILateUpdatable {
        explicit Ticker(std::string label) : name(std::move(label)) {}
        void Update() override {
            // Empties the action before calling it, so it runs in the first update alone; later
            // updates call an empty delegate, which does nothing.
            Note(name);
            std::exchange(once, {})();
        }
        void FixedUpdate() override { Note("step " + name); }
        void LateUpdate() override { Note("late " + name); }
        std::string name;
        Delegate<> once;
    };
    IInjector& injector = *Spawn("SceneContext: {_useProjectContext: false}").GetComponent<SceneContext>()->Injector;
    const auto b = std::make_shared<Ticker>("b");
    // Adds "a" with priority -1 while "b" is being updated. In that frame "a" still gets its
    // update, after "b" because "b" has already run. From the late update on, the priority decides
    // and "a" comes first, which gives "b", "a", "late a", "late b", and then "a", "b" in the
    // second frame.
    b->once = [&] { injector.MapExecutionOrder(std::make_shared<Ticker>("a"), -1); };
    injector.MapExecutionOrder(b, 0);
    RunFrames(2);
    EXPECT_THAT(log.TakeInfos(),
                ElementsAre("step b", "b", "a", "late a", "late b", "step a", "step b", "a", "b", "late a", "late b"));

    // "b" goes into a manager of its own, outside the scene, where a paused update must not reach
    // it.
    TickableManager paused;
    paused.Add(std::shared_ptr<IUpdatable>(b), 0);
    paused.IsPaused = true;
    paused.Update();
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
}

TEST_F(ContextTest, AMapperThatClosesEmptiesTheInjectorBeforeItUnmaps) {
    struct ClosingMapper : ComponentMapper {
        void MapBindings() override { Injector->MapSingleton<Ledger>(); }
        void UnmapBindings() override { Note("left: " + Injector->GetInjectionsString()); }
        using ComponentMapper::Close;
    };
    const auto& context = *Spawn("SceneContext: {_useProjectContext: false}").GetComponent<SceneContext>();
    // A second injector with the local marker supplies the mapper with the context's services.
    // Init fills them in and leads to MapBindings, which is why Ledger then ends the context's own
    // list.
    Injector local(Marker::InjectLocalAttribute);
    local.MapObject<IInjector>(context.Injector.get(), false);
    local.MapObject(context.CommandMap);
    local.MapObject(context.EventDispatcher);
    local.MapObjectAsComponentOn<ClosingMapper>(context.Object());
    local.Init();
    EXPECT_THAT(context.Injector->GetInjectionsString(), EndsWith("Ledger, "));
    context.Object().GetComponent<ClosingMapper>()->Close();
    // Nothing follows "left: ", so the injector was already empty when UnmapBindings ran. A mapper
    // can't count on its services still being mapped there.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("left: "));
}

TEST_F(ContextTest, ClearedManagersReleaseTheirObjects) {
    InitializableManager initializables;
    DisposableManager disposables;
    const auto worker = std::make_shared<Worker>();
    const LifecyclePhases phases(worker);
    // Counted after the phases took their own references, so the comparison measures what the
    // managers hold and nothing else.
    const auto owners = worker.use_count();
    initializables.Add(phases.awakable);
    initializables.Add(phases.startable);
    disposables.Add(phases.destroyable);
    disposables.Add(phases.lateDestroyable);
    initializables.Clear();
    disposables.Clear();
    EXPECT_EQ(worker.use_count(), owners);
}

TEST_F(ContextTest, TheAppMonitorReportsToTheLatestSceneAndCopesWithNone) {
    Boot();
    Load(1);
    // The second load replaces the dispatcher that the monitor first reported to; the listeners
    // below sit on the new one.
    Load(1);
    const engine::Ref<AppMonitor> monitor = AppMonitor::Instance();
    monitor->OnApplicationPaused.AddListener([](bool paused) { Note(paused ? "slot paused" : "slot resumed"); });
    SceneDispatcher().AddListener<ApplicationFocusedEvent>(
        [](const auto& e) { Note(e.Focused ? "focused" : "blurred"); });
    SceneDispatcher().AddListener<ApplicationPausedEvent>([](const auto& e) { Note(e.Paused ? "paused" : "resumed"); });
    The<Scene>().NotifyFocus(false);
    // Losing the focus also counts as a pause. The scene's events come first, then the monitor's
    // own slot.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("blurred", "paused", "slot paused"));
    // Lifting the pause gives the focus back as well, so both flags end up false.
    The<Scene>().NotifyPause(false);
    EXPECT_FALSE(monitor->AppFocused() || monitor->AppPaused());

    The<Scene>().Unload();
    // Drops the notes of the resumption and of the unload, so that the last list shows the final
    // call alone.
    log.TakeInfos();
    The<Scene>().NotifyFocus(true);
    // The slot belongs to the monitor, which outlives the scene, so it still reports. The
    // listeners on the scene's dispatcher are gone with it.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("slot resumed"));
}

}  // namespace
