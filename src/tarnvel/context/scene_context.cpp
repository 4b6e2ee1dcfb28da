#include "tarnvel/context/scene_context.h"

#include "engine/assets/fields.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log_sink.h"
#include "engine/scene/scene.h"
#include "tarnvel/context/project_context.h"
#include "tarnvel/context/start_events.h"

namespace Tarnvel {
namespace {

using engine::The;

/// The services of which every context has its own.
bool IsPerContext(std::type_index key) {
    return key == typeid(IInjector) || key == typeid(ICommandMap) || key == typeid(IEventDispatcher);
}

void InstantiateProjectContext() {
    const engine::TemplateOf<ProjectContext> source(
        The<engine::ResourceStore>().Load<engine::ObjectTemplate>(ProjectContext::kResourcePath));
    if (source) {
        source.Instantiate();
    } else {
        engine::LogSink::Error(
            "The project context is missing: create it at the resource path '{}' or in the project's first scene",
            ProjectContext::kResourcePath);
    }
}

}  // namespace

void SceneContext::Describe(engine::Fields<SceneContext>& fields) {
    fields.Include<BaseContext>();
    fields.Add("_useProjectContext", &SceneContext::_useProjectContext);
}

void SceneContext::OnCreate() {
    if (!_useProjectContext) return Construct(nullptr);
    if (!The<engine::Scene>().Find<ProjectContext>()) InstantiateProjectContext();
}

void SceneContext::Construct(IInjector* globalInjector) {
    Tarnvel::Injector::Table injections;
    Tarnvel::Injector::Keys ignored;
    if (globalInjector) {
        const auto& project = dynamic_cast<const Tarnvel::Injector&>(*globalInjector);
        injections = project.Injections();
        ignored = project.IgnoreInjections();
        std::erase_if(injections, [](const auto& mapping) { return IsPerContext(mapping.key); });
        std::erase_if(ignored, IsPerContext);
    }
    Open(std::make_unique<SceneKernel>(), std::move(injections), std::move(ignored));
    EventDispatcher->DispatchEvent(SceneStartEvent());
}

}  // namespace Tarnvel
