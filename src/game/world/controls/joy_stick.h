#pragma once

#include "engine/scene/scene_component.h"
#include "engine/ui/ui_pointer.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

/// The on-screen joystick. It reports through ControlEvents, and lets go if it is deactivated or destroyed while held.
/// Positions are screen pixels.
class JoyStick : public engine::SceneComponent, public engine::IPressReceiver, public engine::IDragReceiver {
public:
    static void Describe(engine::Fields<JoyStick>& fields);

    void OnDrag(const engine::UiPointerData& eventData) override;
    void OnPointerDown(const engine::UiPointerData& eventData) override;
    void OnPointerUp(const engine::UiPointerData& eventData) override;

    void StartJoystickUsing();
    /// The rim of the background is full tilt.
    void DragJoystick(engine::Vec2 position);
    void EndJoystickUsing();
    /// While it is locked, a drag releases it.
    void LockJoystick(bool lockStatus) { _blockJoystick = lockStatus; }

    /// Its anchored position.
    engine::Vec2 RectPosition() const;
    engine::Vec2 ScreenCentre() const;
    /// Where a finger gives that stick vector.
    engine::Vec2 ScreenPointFor(engine::Vec2 tilt) const;
    /// Puts its centre at a screen point.
    void SetRectPosition(engine::Vec2 position);

private:
    void OnCreate() override;
    void OnDeactivate() override;

    engine::Ref<engine::UiImage> _joyStickBGImage;
    engine::Ref<engine::UiImage> _joyStickImage;
    engine::Vec2 _inputVector{0};
    engine::Ref<engine::UiRect> _rectTransform;
    bool _blockJoystick = false;
    bool held = false;
};

namespace JoystickExtensions {

/// Centres the anchors and the pivot, and puts the rectangle at a screen point.
void SetRTPos(engine::UiRect& rt, engine::Vec2 position);

}  // namespace JoystickExtensions
