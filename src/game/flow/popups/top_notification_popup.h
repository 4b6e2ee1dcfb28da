#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_alpha_group.h"
#include "game/flow/popups/popup_init_data.h"
#include "tarnvel/ui/popups/popup_mediator.h"

class TopNotificationPopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<TopNotificationPopupView>& fields);

    /// Sinks and fades away.
    void DissapearingAnimation(engine::Delegate<> onAnimationEnd);

    engine::Ref<engine::TextLabel> NotificationText;
    engine::Ref<engine::UiAlphaGroup> CanvasGroup;
    engine::Ref<engine::UiRect> rectTransform;
};

/// Shows a text for a time and then closes itself. Notifications do not queue: each has its own timer.
class TopNotificationPopupMediator final : public Tarnvel::PopupMediator<TopNotificationPopupView> {
public:
    /// The keys of its PopupInitData: a std::string, and a float of real seconds.
    static constexpr const char* kTextKey = "NotificationText";
    static constexpr const char* kTimeKey = "NotificationTime";

    void SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) override;

private:
    void Init() override;
    void Disappear();

    std::shared_ptr<PopupInitData> _popupInitData;
};
