/*
 * Pointer events, clicks and the idle loop each take properties and flags from the animation data
 * and end up in ApplyProperties, which puts one new sequence in place of the running one, so the
 * latest caller wins. Click and NormalLoop are routines that wait by time and not on their tweens:
 * a hover in between replaces what they show, but they go on to their next phase. OnCreate must
 * have recorded the image and the start position before a phase is shown.
 */
#include "game/widgets/buttons/advanced_button.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"
#include "engine/ui/ui_image.h"
#include "game/widgets/layout/ui_position_helper.h"

using namespace engine;

namespace Tarnvel::UIExtenstions {

void AdvancedButton::Describe(Fields<AdvancedButton>& fields) {
    fields.Add("animationData", &AdvancedButton::animationData).Required();
    fields.Add("centerPivot", &AdvancedButton::centerPivot);
}

void AdvancedButton::ApplyProperties(const AnimationProperties& properties, AnimationFlags flags) {
    const auto& [color, scale, rotation, position] = properties;
    Tween sequence = TweenLibrary::Sequence(*this);
    // Joined parts run side by side, each with its own duration and ease.
    const auto join = [&sequence](Tween part, Ease ease) { std::move(sequence).Join(std::move(part).Eased(ease)); };

    // The image is optional; without one, the colour part is left out.
    if (HasFlag(flags, AnimationFlags::Color) && _image) {
        join(TweenLibrary::Recolor(*_image, color.value, color.duration), color.ease);
    }
    if (HasFlag(flags, AnimationFlags::Scale)) {
        join(TweenLibrary::Scale(Object(), scale.value, scale.duration), scale.ease);
    }
    if (HasFlag(flags, AnimationFlags::Position)) {
        // Measured from the recorded start, so repeated phases don't add up: from a start of y =
        // 5, an offset of -4 leads to y = 1 each time.
        join(TweenLibrary::MoveLocal(Object(), _startPosition + position.value, position.duration), position.ease);
    }
    if (HasFlag(flags, AnimationFlags::Rotation)) {
        join(TweenLibrary::Rotate(Object(), rotation.value, rotation.duration), rotation.ease);
    }
    _currentSequence.Kill();
    _currentSequence = std::move(sequence).Start();
}

void AdvancedButton::OnPointerEnter(const UiPointerData&) {
    if (IsInteractable()) ShowPhase(animationData->propertiesOnPointerEnter, animationData->animateOnPointerEnter);
}

void AdvancedButton::OnPointerExit(const UiPointerData&) {
    // Not gated by IsInteractable, so a button disabled under the pointer still plays its exit;
    // the same goes for the release.
    ShowPhase(animationData->propertiesOnPointerExit, animationData->animateOnPointerExit);
}

void AdvancedButton::OnPointerDown(const UiPointerData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ShowPhase(animationData->propertiesOnPointerDown, animationData->animateOnPointerDown);
}

void AdvancedButton::OnPointerUp(const UiPointerData&) {
    pressed = false;
    ShowPhase(animationData->propertiesOnPointerUp, animationData->animateOnPointerUp);
}

void AdvancedButton::OnPointerClick(const UiPointerData&) {
    if (animationData->animateOnClick == AnimationFlags::None || !IsInteractable()) return;
    // A quick second click starts over, instead of letting two routines interleave their phases.
    std::exchange(_clickIEnum, {}).Stop();
    if (Object().IsActiveInHierarchy()) _clickIEnum = StartRoutine(Click());
}

void AdvancedButton::OnCreate() {
    if (centerPivot) {
        // The centre is taken before the pivot changes, and _startPosition below is read after
        // both, so that it holds the final place.
        OwnRect().SetAnchoredPosition(UIPositionHelper::GetAnchoredCenterPosition(OwnRect()));
        OwnRect().SetPivot(Vec2(0.5f));
    }
    _image = Object().GetComponent<UiImage>();
    _startPosition = Object().LocalPosition();
}

void AdvancedButton::OnActivate() {
    UiElement::OnActivate();
    // On the first activation this is skipped and OnFirstFrame starts the loop.
    if (HasStarted()) StartNormalLoop();
}

void AdvancedButton::OnFirstFrame() {
    StartNormalLoop();
}

void AdvancedButton::OnDeactivate() {
    UiElement::OnDeactivate();
    // Neither the release nor the rest of a click reaches a hidden button, which would come back looking pressed.
    if (pressed) OnPointerUp({});
    // True only between a click's start and end phases, so the end phase is shown here in the
    // routine's place.
    if (std::exchange(clicking, false)) ShowPhase(animationData->propertiesOnEndClick, animationData->animateOnClick);
}

FrameRoutine AdvancedButton::Click() {
    const ButtonAnimationData& data = *animationData;
    clicking = true;
    ApplyProperties(data.propertiesOnStartClick, data.animateOnClick);
    co_await RealSeconds(data.propertiesOnStartClick.GetTotalDuration());
    clicking = false;
    ApplyProperties(data.propertiesOnEndClick, data.animateOnClick);
    co_await RealSeconds(data.propertiesOnEndClick.GetTotalDuration());
}

FrameRoutine AdvancedButton::NormalLoop() {
    const ButtonAnimationData& data = *animationData;
    while (true) {
        ApplyProperties(data.propertiesOnStartNormalLoop, data.animateOnNormalLoop);
        co_await RealSeconds(data.propertiesOnStartNormalLoop.GetTotalDuration());
        ApplyProperties(data.propertiesOnEndNormalLoop, data.animateOnNormalLoop);
        co_await RealSeconds(data.propertiesOnEndNormalLoop.GetTotalDuration());
    }
}

void AdvancedButton::StartNormalLoop() {
    // IsRunning keeps a second loop from starting beside the first.
    if (animationData->animateOnNormalLoop == AnimationFlags::None || normalLoop.IsRunning()) return;
    normalLoop = StartRoutine(NormalLoop());
}

void AdvancedButton::ShowPhase(const AnimationProperties& properties, AnimationFlags flags) {
    // With no flags, ApplyProperties would still kill the running sequence and put an empty one in
    // its place.
    if (flags != AnimationFlags::None) ApplyProperties(properties, flags);
}

bool AdvancedButton::IsInteractable() const {
    const auto* button = Object().GetComponent<IUiButton>();
    // An object without a button component counts as interactable.
    return !button || button->IsInteractable();
}

}  // namespace Tarnvel::UIExtenstions
