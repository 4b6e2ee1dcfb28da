/*
 * Lends the joystick to the first touch. A move on the served half takes it once: its centre is
 * remembered, it is put under the finger and started, and further moves there become drags. The
 * end of the touch, or a deactivation before that, puts it back through ResetJoystick.
 */
#include "game/world/controls/joystick_area.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

using engine::TouchPhase;

void JoystickArea::Describe(engine::Fields<JoystickArea>& fields) {
    fields.Add("_joystick", &JoystickArea::_joystick).Required();
    fields.Add("_enableJoystickMoving", &JoystickArea::_enableJoystickMoving);
}

void JoystickArea::ResetJoystick() {
    // Taking the value also clears it, so a reset when the joystick never left home doesn't move
    // it.
    if (const auto home = std::exchange(_startPositionOfJoystick, std::nullopt)) _joystick->SetRectPosition(*home);
    _joystick->EndJoystickUsing();
    _onPointerDown = false;
}

void JoystickArea::OnDeactivate() {
    if (_onPointerDown && _joystick) ResetJoystick();
}

void JoystickArea::OnFrame() {
    const auto touches = engine::The<engine::InputState>().Touches();
    if (!_enableJoystickMoving || touches.empty() || !_joystick) return;
    const engine::Touch& touch = touches.front();

    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        if (_onPointerDown || Serves(touch.position)) ResetJoystick();
    } else if (touch.phase == TouchPhase::Moved && Serves(touch.position)) {
        if (!std::exchange(_onPointerDown, true)) {
            _startPositionOfJoystick = _joystick->ScreenCentre();
            _joystick->SetRectPosition(touch.position);
            _joystick->StartJoystickUsing();
        }
        _joystick->DragJoystick(touch.position);
    }
}

bool JoystickArea::Serves(engine::Vec2 position) const {
    // On a screen 1080 wide the middle is 540, and a touch at exactly 540 belongs to neither side.
    const int middleColumn = engine::The<engine::Screen>().width / 2;
    const auto middleOfScreen = static_cast<float>(middleColumn);
    return _screenSide == ScreenSide::Left ? position.x < middleOfScreen : position.x > middleOfScreen;
}
