#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
class UiAlphaGroup;
}  // namespace engine
namespace Tarnvel {
class IPopUpManager;
}
class PopupShadowMediator;

/// The shadow, opening and closing of one animated popup.
class PopupAnimation {
public:
    /// Makes the view transparent and opens a shadow right behind it.
    void Prepare(engine::SceneObject& view, Tarnvel::IPopUpManager& popups, engine::Delegate<> onShadowClick);
    /// Fades in, swelling a little and settling.
    void Open();
    /// Fades popup and shadow out from where they are. Without a view, `onFaded` is called at once.
    void Close(engine::Delegate<> onFaded);

private:
    void SpawnPopupShadow(Tarnvel::IPopUpManager& popups, engine::Delegate<> onClick);

    engine::Ref<engine::UiAlphaGroup> _canvasGroup;
    engine::Vec3 _initialScale{1};
    engine::TweenHandle _currentSequence;
    std::shared_ptr<PopupShadowMediator> _popupShadowMediator;
};
