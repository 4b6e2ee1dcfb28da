/*
 * Turns presses and drags into a stick vector and sends it out through ControlEvents. A press
 * sends the down event and then runs as a drag, so the stick answers at the touched point at once.
 * Drags move the knob and send the vector, and a release centres the knob, sends zero and then
 * sends the up event.
 */
#include "game/world/controls/joy_stick.h"

#include "engine/assets/fields.h"
#include "engine/ui/ui_image.h"
#include "game/world/controls/control_events.h"

using engine::Vec2;

void JoyStick::Describe(engine::Fields<JoyStick>& fields) {
    fields.Add("_joyStickBGImage", &JoyStick::_joyStickBGImage).Required();
    fields.Add("_joyStickImage", &JoyStick::_joyStickImage).Required();
    fields.Add("_blockJoystick", &JoyStick::_blockJoystick);
    fields.Action("LockJoystick",
                  [](JoyStick& stick, const std::string& status) { stick.LockJoystick(status == "true"); });
}

void JoyStick::OnCreate() {
    _rectTransform = Object().GetComponent<engine::UiRect>();
}

void JoyStick::OnDeactivate() {
    if (held) EndJoystickUsing();
}

void JoyStick::OnDrag(const engine::UiPointerData& eventData) {
    // A press on a locked stick still sends the down event, and this then ends it straight away.
    _blockJoystick ? EndJoystickUsing() : DragJoystick(eventData.position);
}

void JoyStick::OnPointerDown(const engine::UiPointerData& eventData) {
    StartJoystickUsing();
    OnDrag(eventData);
}

void JoyStick::OnPointerUp(const engine::UiPointerData&) {
    EndJoystickUsing();
}

void JoyStick::StartJoystickUsing() {
    // Others forward their pointers here, and an inactive joystick would never let go again.
    if (!IsActiveAndEnabled()) return;
    held = true;
    ControlEvents::JoystickPointerDownEvent().Invoke();
}

void JoyStick::DragJoystick(Vec2 position) {
    if (!IsActiveAndEnabled()) return;
    const engine::UiRect& background = _joyStickBGImage->OwnRect();
    const std::optional<Vec2> local = background.ScreenToLocal(position);
    const Vec2 radius = background.Size() / 2.0f;
    // A background without width or height would mean a division by zero below, so the last vector
    // stays in force.
    if (!local || radius.x == 0 || radius.y == 0) return;

    // On a 200 by 200 background, the local point (50, 0) gives (0.5, 0), while (100, 100) gives
    // (1, 1), which is shortened to about (0.71, 0.71).
    _inputVector = *local / radius;
    if (glm::length(_inputVector) > 1) _inputVector = glm::normalize(_inputVector);
    _joyStickImage->OwnRect().SetAnchoredPosition(_inputVector * radius);
    ControlEvents::JoystickMoveEvent().Invoke(_inputVector);
}

void JoyStick::EndJoystickUsing() {
    held = false;
    _inputVector = Vec2(0);
    if (_joyStickImage) _joyStickImage->OwnRect().SetAnchoredPosition(_inputVector);
    // Both events go out even if the knob is gone, so that listeners don't go on steering.
    ControlEvents::JoystickMoveEvent().Invoke(_inputVector);
    ControlEvents::JoystickPointerUpEvent().Invoke();
}

Vec2 JoyStick::RectPosition() const {
    return _rectTransform->AnchoredPosition();
}

Vec2 JoyStick::ScreenCentre() const {
    return _rectTransform->ScreenBounds().Center();
}

Vec2 JoyStick::ScreenPointFor(Vec2 tilt) const {
    const engine::UiRect& background = _joyStickBGImage->OwnRect();
    // The reverse of DragJoystick: a tilt of (1, 0) on a background 200 wide is the local point
    // (100, 0).
    return background.LocalToScreen(tilt * background.Size() / 2.0f);
}

void JoyStick::SetRectPosition(Vec2 position) {
    JoystickExtensions::SetRTPos(*_rectTransform, position);
}

void JoystickExtensions::SetRTPos(engine::UiRect& rt, Vec2 position) {
    const Vec2 centre(0.5f);
    rt.SetAnchors(centre, centre);
    rt.SetPivot(centre);
    const engine::UiRect* parent = rt.ParentRect();
    // Without a parent, or if the point can't be mapped, the rectangle gets only its new anchors
    // and pivot.
    const std::optional<Vec2> local = parent ? parent->ScreenToLocal(position) : std::nullopt;
    // The local position, which is the anchored one only where the parent's pivot is its centre.
    if (local) rt.Object().SetLocalPosition(*local);
}
