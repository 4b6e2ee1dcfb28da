#include "tarnvel/context/project_context.h"

#include "engine/assets/scene_loader.h"
#include "engine/scene/scene.h"
#include "tarnvel/context/scene_context.h"
#include "tarnvel/context/start_events.h"

namespace Tarnvel {
namespace {

using engine::SceneLoader;
using engine::The;

struct LiveProjectContext {
    engine::Ref<ProjectContext> _instance;
};

}  // namespace

void ProjectContext::OnCreate() {
    engine::Ref<ProjectContext>& instance = The<LiveProjectContext>()._instance;
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
    Open(std::make_unique<ProjectKernel>());
    The<SceneLoader>().OnSceneLoaded.AddListener(this, &ProjectContext::OnSceneLoaded);
    The<SceneLoader>().OnSceneUnloaded.AddListener(this, &ProjectContext::OnSceneUnloaded);
}

void ProjectContext::OnDestroy() {
    The<SceneLoader>().OnSceneLoaded.RemoveListener(this, &ProjectContext::OnSceneLoaded);
    The<SceneLoader>().OnSceneUnloaded.RemoveListener(this, &ProjectContext::OnSceneUnloaded);
    BaseContext::OnDestroy();
}

void ProjectContext::OnSceneLoaded(int /*sceneIndex*/) {
    for (SceneContext* context : The<engine::Scene>().FindAll<SceneContext>()) {
        if (!context->IsAlive() || context->IsInitiated() || typeid(*context) != typeid(SceneContext)) continue;
        Tarnvel::Injector local(Marker::InjectLocalAttribute);
        local.MapObject<IInjector>(Injector.get(), false);
        local.MapObject(context);
        local.Init();
    }
    if (_projectInited) return;
    EventDispatcher->DispatchEvent(ProjectStartEvent());
    _projectInited = true;
}

void ProjectContext::OnSceneUnloaded(int /*sceneIndex*/) {
    Injector->CancelInit();
}

}  // namespace Tarnvel
