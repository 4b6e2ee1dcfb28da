#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

/// Where the player steers: the on-screen joystick while it is held, and otherwise the keyboard.
class SteeringInput final : public engine::Tracked {
public:
    /// Hears the joystick from now on, for as long as this lives.
    void Listen();
    /// Each axis from -1 to 1.
    engine::Vec2 Read();

private:
    void OnStartUsingJoystick() { _isUsingJoystick = true; }
    void OnStopUsingJoystick() { _isUsingJoystick = false; }
    void OnJoystickMoveEvent(engine::Vec2 input) { _input = input; }

    engine::Vec2 _input{0};
    bool _isUsingJoystick = false;
};
