#pragma once

#include "engine/assets/type_registry.h"
#include "support/ui_test.h"
#include "tarnvel/assets/asset_manager.h"
#include "tarnvel/context/scene_context.h"
#include "tarnvel/framework_types.h"
#include "tarnvel/ui/popups/pop_up_manager.h"
#include "tarnvel/ui/ui_manager.h"

/// A scene context with the UI and popup managers, over the parents "Screens" and "Popups". All in the header, because
/// only the programs that link the framework can use it.
class MediatorTest : public UiTest {
protected:
    explicit MediatorTest(std::function<void(engine::TypeRegistry&)> registerTypes = Tarnvel::RegisterFrameworkTypes)
        : UiTest(std::move(registerTypes)) {
        Show(R"(
  - {name: Context, SceneContext: {_useProjectContext: false}, BaseViewSettings: {UIParent: Screens, PopupParent: Popups}}
  - {name: Screens, UiRect: {anchor: Fill}}
  - {name: Popups, UiRect: {anchor: Fill}})");
        context = &ComponentOf<Tarnvel::SceneContext>("Context");
        context->Injector->MapObject(&ComponentOf<Tarnvel::BaseViewSettings>("Context"));
        context->Injector->MapSingletonOf<Tarnvel::IAssetManager, Tarnvel::AssetManager>();
        context->Injector->MapObject<Tarnvel::IUIManager>(&ui);
        context->Injector->MapObject<Tarnvel::IPopUpManager>(&popups);
        context->EventDispatcher->AddListener<Tarnvel::PopupClosedEvent>(
            [this](const auto& e) { closed.push_back(engine::ShortTypeName(e.PopupType())); });
    }

    static std::vector<std::string> ChildrenOf(std::string_view parent) {
        std::vector<std::string> names;
        for (const auto& child : ObjectNamed(parent).Children()) names.push_back(child->name);
        return names;
    }

    engine::Ref<Tarnvel::SceneContext> context;
    Tarnvel::UIManager ui;
    Tarnvel::PopUpManager popups;
    /// The class named by each PopupClosedEvent so far.
    std::vector<std::string> closed;
};
