/*
 * Animates a popup together with the shadow behind it. Prepare has to come first: it stores the
 * alpha group, the resting scale and the shadow that Open and Close work with. Both of these drive
 * the same view through one sequence handle, so each kills the running sequence before starting
 * its own.
 */
#include "game/flow/popups/popup_animation.h"

#include "engine/tween/tween_library.h"
#include "game/flow/popups/popup_shadow.h"
#include "tarnvel/ui/base_view_settings.h"

using namespace engine;

namespace {

// A factor on the view's own scale, not an absolute size: a view at scale 2 swells to 2.1 and
// settles back to 2.
constexpr float kSwell = 1.05f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void PopupAnimation::Prepare(SceneObject& view, Tarnvel::IPopUpManager& popups, Delegate<> onShadowClick) {
    _canvasGroup = &view.GetOrAddComponent<UiAlphaGroup>();
    // Taken before any tween touches the view, so the popup settles at its authored size even if
    // that is not 1.
    _initialScale = view.LocalScale();
    _canvasGroup->SetAlpha(0);
    SpawnPopupShadow(popups, std::move(onShadowClick));
}

void PopupAnimation::SpawnPopupShadow(Tarnvel::IPopUpManager& popups, Delegate<> onClick) {
    _popupShadowMediator = popups.ShowPopUp<PopupShadowMediator>();
    _popupShadowMediator->SetParent(popups.BaseViewSettings()->PopupParent, _canvasGroup->Object().SiblingIndex());
    _popupShadowMediator->AttachButtonListener(std::move(onClick));
}

void PopupAnimation::Open() {
    // A sequence still running would go on writing the same scale and alpha as the new one.
    _currentSequence.Kill();
    if (!_canvasGroup) return;
    SceneObject& view = _canvasGroup->Object();
    // The fade runs alongside the swell only, so the popup is opaque after 0.15 seconds and at
    // rest after 0.35.
    _currentSequence = TweenLibrary::Sequence(view)
                           .Eased(Ease::InOutQuad)
                           .Append(TweenLibrary::Scale(view, _initialScale * kSwell, kFadeSeconds))
                           .Join(TweenLibrary::Fade(*_canvasGroup, 1, kFadeSeconds))
                           .Append(TweenLibrary::Scale(view, _initialScale, kSettleSeconds))
                           .Start();
}

void PopupAnimation::Close(Delegate<> onFaded) {
    _currentSequence.Kill();
    // Captures its own shared pointer to the shadow, so the call does not depend on this object
    // still being there when the sequence reaches it.
    const Delegate<> closeShadow = [shadow = _popupShadowMediator] {
        if (shadow) shadow->Destroy();
    };
    if (!_canvasGroup) {
        closeShadow();
        return onFaded();
    }
    // The shadow is dismissed before the popup's fade, so the two fade together instead of one
    // after the other.
    _currentSequence = TweenLibrary::Sequence(*_canvasGroup)
                           .Eased(Ease::InOutQuad)
                           .AppendCall(closeShadow)
                           .Append(TweenLibrary::Fade(*_canvasGroup, 0, kFadeSeconds))
                           .AppendCall(std::move(onFaded))
                           .Start();
}
