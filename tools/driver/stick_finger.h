#pragma once

#include "engine/core/ref.h"
#include "engine/input/input_state.h"

class JoyStick;

/// The finger that the `stick` command keeps on the on-screen joystick.
class StickFinger {
public:
    explicit StickFinger(engine::PointerId fingerId) : id(fingerId) {}

    /// Moves to where the joystick reads `tilt`, first pressing its centre unless it holds it already.
    /// Throws a std::runtime_error if there is no joystick, or a press would not reach it.
    void Tilt(engine::Vec2 tilt);
    void Lift();

private:
    engine::PointerId id;
    engine::Ref<JoyStick> held;
    engine::Vec2 position{0};
};
