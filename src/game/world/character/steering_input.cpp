/*
 * Merges joystick events and input axes into one steering vector, with the press and release
 * events choosing the source.
 */
#include "game/world/character/steering_input.h"

#include "engine/input/input_state.h"
#include "game/world/controls/control_events.h"

using namespace engine;

void SteeringInput::Listen() {
    ControlEvents::JoystickPointerDownEvent().AddListener(this, &SteeringInput::OnStartUsingJoystick);
    ControlEvents::JoystickPointerUpEvent().AddListener(this, &SteeringInput::OnStopUsingJoystick);
    ControlEvents::JoystickMoveEvent().AddListener(this, &SteeringInput::OnJoystickMoveEvent);
}

Vec2 SteeringInput::Read() {
    // While the joystick is held, its last move stays in force, so a still finger keeps steering.
    if (!_isUsingJoystick) _input = {The<InputState>().Axis("Horizontal"), The<InputState>().Axis("Vertical")};
    return _input;
}
