#pragma once

#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/popups/popup_mediator.h"

/// All three widgets sit on the template's root, since only the image's object is moved behind the popup.
class PopupShadowView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<PopupShadowView>& fields);

    engine::Ref<engine::UiImage> ShadowImage;
    engine::Ref<engine::UiPushButton> ShadowButton;
    engine::Ref<engine::UiAlphaGroup> CanvasGroup;
};

/// Dims and covers what lies behind an animated popup. That popup destroys it directly, so it stays on the popup
/// manager's list after its view has gone.
class PopupShadowMediator final : public Tarnvel::PopupMediator<PopupShadowView> {
public:
    void SetParent(engine::UiRect* parent, int siblingIndex);
    /// Adds to the listeners of a click on the shadow.
    void AttachButtonListener(engine::Delegate<> action);
    /// Fades out first.
    void Destroy() override;

private:
    void Init() override;
};
