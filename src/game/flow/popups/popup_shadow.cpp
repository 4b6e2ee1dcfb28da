/*
 * Runs the shadow's life: it fades in on Init, is placed behind its popup by SetParent, passes
 * clicks to the given listener, and fades out in Destroy before the popup closing is completed.
 * Each step copes with a view that is missing.
 */
#include "game/flow/popups/popup_shadow.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

void PopupShadowView::Describe(Fields<PopupShadowView>& fields) {
    fields.Add("ShadowImage", &PopupShadowView::ShadowImage).Required();
    fields.Add("ShadowButton", &PopupShadowView::ShadowButton).Required();
    fields.Add("CanvasGroup", &PopupShadowView::CanvasGroup).Required();
}

void PopupShadowMediator::Init() {
    PopupMediator::Init();
    if (!View) return;
    View->CanvasGroup->SetAlpha(0);
    TweenLibrary::Fade(*View->CanvasGroup, 1, kFadeInSeconds).Start();
}

void PopupShadowMediator::SetParent(UiRect* parent, int siblingIndex) {
    if (!View) return;
    UiRect& rect = View->ShadowImage->OwnRect();
    // Parent first, since a sibling index counts among the children of the current parent. With a
    // null parent only the index changes.
    if (parent) rect.SetParent(parent, Keep::WorldPose);
    rect.Object().SetSiblingIndex(siblingIndex);
}

void PopupShadowMediator::AttachButtonListener(Delegate<> action) {
    if (View) View->ShadowButton->onClick.AddListener(std::move(action));
}

void PopupShadowMediator::Destroy() {
    // With nothing to fade, closing is completed at once, so the popup base still gets its
    // completion call.
    if (!View) return OnCloseAnimationComplete();
    TweenLibrary::Sequence(*this)
        .Append(TweenLibrary::Fade(*View->CanvasGroup, 0, kFadeOutSeconds))
        .AppendCall({this, &PopupShadowMediator::OnCloseAnimationComplete})
        .Start();
}
