#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_pointer.h"
#include "game/widgets/buttons/button_animation_data.h"

namespace engine {
class UiImage;
}

namespace Tarnvel::UIExtenstions {

/// Tweens its object as pointers come, press, click and go, and in an idle loop. It only shows: what a click does is
/// up to the button beside it. While that is not interactable, pointers start nothing here.
class AdvancedButton final : public engine::UiElement, public engine::IPressReceiver, public engine::IHoverReceiver {
public:
    static void Describe(engine::Fields<AdvancedButton>& fields);

    /// Replaces the animation in flight. What is not flagged stays where it is.
    void ApplyProperties(const AnimationProperties& properties, AnimationFlags flags);

    void OnPointerEnter(const engine::UiPointerData&) override;
    void OnPointerExit(const engine::UiPointerData&) override;
    void OnPointerDown(const engine::UiPointerData&) override;
    void OnPointerUp(const engine::UiPointerData&) override;
    void OnPointerClick(const engine::UiPointerData&) override;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

    engine::FrameRoutine Click();
    engine::FrameRoutine NormalLoop();
    void StartNormalLoop();
    /// A phase without flags leaves the animation in flight alone.
    void ShowPhase(const AnimationProperties& properties, AnimationFlags flags);
    bool IsInteractable() const;

    std::shared_ptr<ButtonAnimationData> animationData;
    /// Moves the pivot to the middle at creation, so that it swells and turns evenly whichever edge it was placed by.
    bool centerPivot = false;

    engine::Ref<engine::UiImage> _image;
    engine::RoutineHandle _clickIEnum;
    engine::RoutineHandle normalLoop;
    engine::Vec3 _startPosition{0};
    engine::TweenHandle _currentSequence;
    bool pressed = false;
    bool clicking = false;
};

}  // namespace Tarnvel::UIExtenstions
