/*
 * Moves the joystick under a press and forwards the pointer's events to it. The field steering
 * holds the pointer in charge; drags and releases of other pointers are ignored. A release and a
 * deactivation both go through Release, which ends the steering and sends the joystick home.
 */
#include "game/widgets/joystick_position_behaviour.h"

#include "engine/assets/fields.h"
#include "engine/ui/ui_rect.h"
#include "game/world/controls/joy_stick.h"

using namespace engine;

namespace InputTools {

void JoystickPositionBehaviour::Describe(Fields<JoystickPositionBehaviour>& fields) {
    fields.Add("_joystick", &JoystickPositionBehaviour::_joystick).Required();
    fields.Add("_joystickTransform", &JoystickPositionBehaviour::_joystickTransform).Required();
}

void JoystickPositionBehaviour::OnPointerDown(const UiPointerData& eventData) {
    const SceneObject* parent = Object().Parent();
    const UiRect* space = parent ? parent->GetComponentInParent<UiRect>() : nullptr;
    // Without a point the joystick stays where it is, but still receives the press.
    const std::optional<Vec2> point = space ? space->ScreenToLocal(eventData.position) : std::nullopt;

    // While a finger steers, the joystick is away from home, and a second press must not record
    // that place.
    if (!steering) defaultPos = _joystickTransform->AnchoredPosition();
    steering = eventData.pointerId;
    if (point) _joystickTransform->Object().SetLocalPosition(Vec3(*point, 0));
    _joystick->OnPointerDown(eventData);
}

void JoystickPositionBehaviour::OnDrag(const UiPointerData& eventData) {
    if (steering == eventData.pointerId) _joystick->OnDrag(eventData);
}

void JoystickPositionBehaviour::OnPointerUp(const UiPointerData& eventData) {
    if (steering == eventData.pointerId) Release(eventData);
}

void JoystickPositionBehaviour::OnDeactivate() {
    if (steering) Release({});
}

void JoystickPositionBehaviour::Release(const UiPointerData& eventData) {
    steering.reset();
    // Either reference may be empty by the time of a deactivation.
    if (_joystickTransform) _joystickTransform->SetAnchoredPosition(defaultPos);
    if (_joystick) _joystick->OnPointerUp(eventData);
}

}  // namespace InputTools
