/*
 * Creates mediators and the scene objects they control. The mediator calls differ in where the
 * view comes from: an asset path built from the type name, a given template, or an object that
 * exists already. They all end in Bind, which injects, hands over init data and registers the
 * view. A missing view does not stop this: the mediator is then returned without one.
 */
#include "tarnvel/ui/ui_manager.h"

#include "engine/assets/object_template.h"
#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

using namespace engine;

std::string UIManager::GetMediatorName(std::type_index type) const {
    const std::string name = ShortTypeName(type);
    // Cuts by the suffix's length without comparing the text: ShopMediator becomes Shop. The min
    // keeps the subtraction from wrapping around for a shorter name, which gives an empty string.
    return name.substr(0, name.size() - std::min(name.size(), MEDIATOR_SUFFIX.size()));
}

std::string UIManager::GetMediatorPath(std::type_index type, const std::string& customPath) const {
    // ShopMediator with the custom path Components/ gives Prefabs/UI/Components/Shop. The parts
    // are joined as they are, so a custom path needs its own trailing slash.
    return UI_PREFABS_ROOT + customPath + GetMediatorName(type);
}

void UIManager::SetViewSettings(BaseViewSettings& settings) {
    _viewSettings = &settings;
    _uiParent = settings.UIParent;
}

std::shared_ptr<IMediator> UIManager::CreateComponentMediator(const MediatorClass& mediator, UiRect* parent,
                                                              const std::string& customPath) {
    return CreateUIMediator(mediator, parent, SUBFOLDER_COMPONENTS + customPath, nullptr);
}

std::shared_ptr<IMediator> UIManager::CreateUIMediator(const MediatorClass& mediator, UiRect* parent,
                                                       const std::string& customPath, const InitData& data) {
    return Bind(mediator, CopyUnder(GetMediatorPath(mediator.type, customPath), ParentOrDefault(parent)), data);
}

std::shared_ptr<IMediator> UIManager::CreateUIMediator(const MediatorClass& mediator, const ObjectTemplate* viewPrefab,
                                                       UiRect* parent, const InitData& data) {
    if (!viewPrefab) LogSink::Error("UIManager.ShowUI viewPrefab for {} is null", FullTypeName(mediator.type));
    return Bind(mediator, viewPrefab ? &viewPrefab->Instantiate(ParentOrDefault(parent)) : nullptr, data);
}

std::shared_ptr<IMediator> UIManager::AttachUIMediator(const MediatorClass& mediator, SceneObject& viewPrefab) {
    return Bind(mediator, &viewPrefab, nullptr);
}

SceneObject* UIManager::CreateComponentObject(UiRect* parent, const std::string& customPath) {
    return CreateObject(SUBFOLDER_COMPONENTS + customPath, ParentOrDefault(parent));
}

SceneObject* UIManager::CreateObject(const std::string& path, SceneObject* parent) {
    return CopyUnder(UI_PREFABS_ROOT + path, parent ? parent : ParentOrDefault(nullptr));
}

void UIManager::LogMissingComponent(std::type_index type, const SceneObject& copy) const {
    LogSink::Error("UIManager.ShowUI: no component of type {} is attached to {}", FullTypeName(type), copy.name);
}

SceneObject* UIManager::ParentOrDefault(const UiRect* parent) const {
    // A parent that has been destroyed counts as none. The result is null if there is no default
    // either.
    if (!parent || !parent->IsAlive()) parent = UIParent();
    return parent ? &parent->Object() : nullptr;
}

SceneObject* UIManager::CopyUnder(const std::string& resourcePath, SceneObject* parent) {
    SceneObject* copy = Assets->GetAsset<SceneObject>(resourcePath, false);
    if (!copy || !parent) return copy;
    UiRect* rect = copy->GetComponent<UiRect>();
    UiRect* parentRect = parent->GetComponent<UiRect>();
    // Two rects are joined as rects, anything else as plain objects. Either way the copy keeps its
    // local pose under the new parent.
    if (rect && parentRect) {
        rect->SetParent(parentRect, Keep::LocalPose);
    } else {
        copy->SetParent(parent, Keep::LocalPose);
    }
    return copy;
}

std::shared_ptr<IMediator> UIManager::Bind(const MediatorClass& mediator, SceneObject* view, const InitData& data) {
    std::shared_ptr<IMediator> created = mediator.create();
    // The order counts: injected members are filled before init data arrives, and a tab container
    // takes its start tab and page from that data only until its view is bound.
    Injector->InjectInto(*created);
    if (data) created->SetInitData(data);
    if (view) created->RegisterView(*view);
    return created;
}

}  // namespace Tarnvel
