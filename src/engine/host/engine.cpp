/*
 * Sets up the systems of one run and fixes the order in which they act in a frame. A frame first
 * settles focus, pause and input, then runs either the full game or just pointers, overlay and
 * drawing. Both kinds end by destroying doomed objects and committing the preferences. The systems
 * are reached through The<>(), so the Runtime member must outlive all that is done here.
 */
#include "engine/host/engine.h"

#include "engine/animation/animation_runner.h"
#include "engine/animation/animation_types.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/clock.h"
#include "engine/core/random_source.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/worker_threads.h"
#include "engine/host/application.h"
#include "engine/host/collider_press_router.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/sdk/sdk_types.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_pointer_router.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterSdkTypes(types);
    RegisterPhysicsTypes(types);
    RegisterUiTypes(types);
}

}  // namespace

// The order matters: types are registered before the store loads the project settings, and the
// program's SDKs come last, when they can already reach the other systems.
Engine::Engine(const EngineConfig& config) {
    Runtime::Provide(std::make_shared<Clock>(config.utcAtStart));
    Runtime::Provide(std::make_shared<RandomSource>(config.seed));
    Runtime::Provide(std::make_shared<TaskScheduler>());
    Runtime::Provide(std::make_shared<Screen>(Screen{.width = config.screenWidth, .height = config.screenHeight}));
    Runtime::Provide(std::make_shared<PrefsStore>(config.dataFolder));

    RegisterEngineTypes(The<TypeRegistry>());
    if (config.registerTypes) config.registerTypes(The<TypeRegistry>());
    auto& resources = Runtime::Provide(std::make_shared<ResourceStore>(config.assetFolders));
    Runtime::Provide(resources.Require<ProjectSettings>(ProjectSettings::kPath));

    Runtime::Provide(std::make_shared<Scene>(config.editing ? Scene::Mode::Editing : Scene::Mode::Playing));
    if (config.provideSdks) config.provideSdks(config);
}

Engine::~Engine() {
    // Quit hooks still find the scene whole, and the workers are joined before it is cleared. The
    // Runtime member goes after this body, so the systems exist throughout.
    The<Scene>().NotifyQuit();
    The<WorkerThreads>().Join();
    The<Scene>().Clear();
}

void Engine::Frame(double elapsed) {
    // This comes first because it decides whether the frame is a paused one, and may queue
    // releases for the input's frame.
    The<Application>().BeginFrame();
    The<InputState>().BeginFrame();
    if (The<Application>().IsPaused()) {
        PausedFrame(elapsed);
    } else {
        GameFrame(elapsed);
    }
    The<Scene>().DestroyDoomed();
    The<PrefsStore>().Commit();
}

void Engine::GameFrame(double elapsed) {
    Scene& scene = The<Scene>();
    RoutineRunner& routines = The<RoutineRunner>();
    // The number of fixed steps this frame owes, which may differ from one frame to the next.
    const int steps = The<Clock>().Advance(elapsed);

    The<SceneLoader>().LoadRequested();
    The<TaskScheduler>().RunPending();
    RoutePointers();

    // Run before the steps, so that new components have had their first hooks when the step hooks
    // come.
    scene.RunFirstFrameHooks();
    for (int i = 0; i < steps; ++i) Step();

    scene.RunFrameHooks();
    routines.RunDue();
    The<TweenRunner>().AdvanceFrame();
    The<AnimationRunner>().Advance();

    scene.RunAfterFrameHooks();
    // Drawn after the last frame hooks, so that what they move shows up in this same frame.
    LayOutAndDraw();

    routines.RunEndOfFrame();
    routines.DropFinished();
}

void Engine::PausedFrame(double elapsed) {
    // Takes the place of Advance, so a paused frame yields no steps to run.
    The<Clock>().Skip(elapsed);
    RoutePointers();
    The<Application>().RunOverlayFrame(static_cast<float>(elapsed));
    LayOutAndDraw();
}

void Engine::RoutePointers() {
    The<ColliderPressRouter>().Update();
    The<UiPointerRouter>().Update();
}

void Engine::LayOutAndDraw() {
    The<UiSystem>().Layout();
    // The world enters the draw list before the UI.
    The<WorldRenderer>().Draw(The<DrawList>());
    The<UiSystem>().Draw(The<DrawList>());
}

void Engine::Step() {
    Scene& scene = The<Scene>();
    PhysicsWorld2D& physics = The<PhysicsWorld2D>();
    // With automatic stepping off, the step hooks and step tweens are left out too, not just the
    // physics.
    if (!physics.IsAutoStepping()) return;

    The<Clock>().SetInStep(true);
    scene.RunStepHooks();
    The<TweenRunner>().AdvanceStep();
    // Asked again because a hook or tween may have switched automatic stepping off during this
    // step.
    if (physics.IsAutoStepping() && !scene.IsEditing()) physics.Step();
    The<Clock>().SetInStep(false);
    // Whatever the step created gets its first hooks before the next step.
    scene.RunFirstFrameHooks();
}

}  // namespace engine
