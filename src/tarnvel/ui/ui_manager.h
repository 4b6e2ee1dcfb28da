/*
 * Turns a mediator class into a live mediator with its view, finding templates by a naming rule
 * under one asset root. Injector must be filled before a mediator is created, and Assets before a
 * path is looked up. The view settings are injected too and supply the default parent.
 */
#pragma once

#include "tarnvel/assets/i_asset_manager.h"
#include "tarnvel/injection/i_injector.h"
#include "tarnvel/ui/base_view_settings.h"
#include "tarnvel/ui/i_ui_manager.h"

namespace Tarnvel {

/// Keeps nothing that it creates.
class UIManager : public engine::Tracked, public Injectable, public IUIManager {
public:
    static constexpr const char* UI_PREFABS_ROOT = "Prefabs/UI/";
    static constexpr const char* SUBFOLDER_COMPONENTS = "Components/";
    // Only its length is used when a type name is shortened.
    static constexpr std::string_view MEDIATOR_SUFFIX = "Mediator";

    using IUIManager::AttachUIMediator;
    using IUIManager::CreateComponentMediator;
    using IUIManager::CreateUIMediator;

    std::string GetMediatorName(std::type_index type) const final;
    std::shared_ptr<IMediator> CreateComponentMediator(const MediatorClass& mediator, engine::UiRect* parent,
                                                       const std::string& customPath) override;
    std::shared_ptr<IMediator> CreateUIMediator(const MediatorClass& mediator, engine::UiRect* parent,
                                                const std::string& customPath, const InitData& data) override;
    // A null viewPrefab is logged and still yields a mediator, without a view.
    std::shared_ptr<IMediator> CreateUIMediator(const MediatorClass& mediator, const engine::ObjectTemplate* viewPrefab,
                                                engine::UiRect* parent, const InitData& data) final;
    // Copies and moves nothing itself: the object is bound where it stands.
    std::shared_ptr<IMediator> AttachUIMediator(const MediatorClass& mediator, engine::SceneObject& viewPrefab) final;

protected:
    engine::SceneObject* CreateComponentObject(engine::UiRect* parent, const std::string& customPath) override;
    // An override changes where the path-based mediator calls look for templates. It has to return
    // the full asset path, root included.
    virtual std::string GetMediatorPath(std::type_index type, const std::string& customPath) const;
    /// The parent of screens, as it was when the settings were injected.
    virtual engine::UiRect* UIParent() const { return _uiParent; }

    BaseViewSettings* ViewSettings() const { return _viewSettings; }
    void SetViewSettings(BaseViewSettings& settings);

    Injected<IAssetManager> Assets{this};
    Injected<IInjector> Injector{this};

private:
    engine::SceneObject* CreateObject(const std::string& path, engine::SceneObject* parent) final;
    void LogMissingComponent(std::type_index type, const engine::SceneObject& copy) const final;

    engine::SceneObject* ParentOrDefault(const engine::UiRect* parent) const;
    engine::SceneObject* CopyUnder(const std::string& resourcePath, engine::SceneObject* parent);
    // `view` and `data` may each be null; the step that would use them is then left out.
    std::shared_ptr<IMediator> Bind(const MediatorClass& mediator, engine::SceneObject* view, const InitData& data);

    // Passes the injected settings to SetViewSettings, which fills the two references below.
    InjectedProperty viewSettings{this, &UIManager::SetViewSettings};
    engine::Ref<BaseViewSettings> _viewSettings;
    engine::Ref<engine::UiRect> _uiParent;
};

}  // namespace Tarnvel
