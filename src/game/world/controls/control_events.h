#pragma once

#include "engine/core/event_slot.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

/// Where the on-screen controls meet whatever they steer, so that neither knows the other.
class ControlEvents {
public:
    /// The stick vector, of length 1 at most, on every drag; zero on release.
    static engine::EventSlot<engine::Vec2>& JoystickMoveEvent() { return Slots().joystickMove; }
    static engine::EventSlot<>& JoystickPointerDownEvent() { return Slots().joystickPointerDown; }
    /// Comes right after the zero move.
    static engine::EventSlot<>& JoystickPointerUpEvent() { return Slots().joystickPointerUp; }
    static engine::EventSlot<>& JumpButtonPressedEvent() { return Slots().jumpButtonPressed; }
    static engine::EventSlot<engine::Vec2>& TouchMoveEvent() { return Slots().touchMove; }
    static engine::EventSlot<>& JumpButtonPointerEnter() { return Slots().jumpButtonPointerEnter; }
    static engine::EventSlot<>& JumpButtonPointerExit() { return Slots().jumpButtonPointerExit; }

private:
    static ControlEvents& Slots() { return engine::The<ControlEvents>(); }

    engine::EventSlot<engine::Vec2> joystickMove, touchMove;
    engine::EventSlot<> joystickPointerDown, joystickPointerUp;
    engine::EventSlot<> jumpButtonPressed, jumpButtonPointerEnter, jumpButtonPointerExit;
};
