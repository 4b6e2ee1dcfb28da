#pragma once

#include <optional>

#include "engine/input/input_state.h"
#include "game/world/controls/joy_stick.h"

enum class ScreenSide { Left, Right };

/// Lets a joystick float: it jumps under the first touch when that moves on one half of the screen, and goes home
/// when that touch ends, wherever it is by then.
class JoystickArea final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<JoystickArea>& fields);

    /// Sends the joystick home and releases it.
    void ResetJoystick();

private:
    void OnDeactivate() override;
    void OnFrame() override;
    bool Serves(engine::Vec2 position) const;

    engine::Ref<JoyStick> _joystick;
    bool _enableJoystickMoving = false;
    /// Taken as it leaves home, so that it fits the present size of the screen.
    std::optional<engine::Vec2> _startPositionOfJoystick;
    /// Whether the first touch has taken the joystick.
    bool _onPointerDown = false;
    ScreenSide _screenSide = ScreenSide::Left;
};
