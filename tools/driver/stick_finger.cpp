#include "driver/stick_finger.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_pointer_router.h"
#include "game/world/controls/joy_stick.h"

using namespace engine;
using enum PointerEvent::Kind;

void StickFinger::Tilt(Vec2 tilt) {
    JoyStick* joystick = The<Scene>().Find<JoyStick>();
    if (!joystick) throw std::runtime_error("there is no joystick on the screen");
    const Vec2 center = joystick->ScreenPointFor(Vec2(0));
    if (held != joystick) {
        // A floating joystick takes its presses from an area around it, which drags too; a popup's shadow does not.
        const SceneObject* target = UiPointerRouter::PressTargetAt(center);
        if (!target || !target->GetComponent<IDragReceiver>()) throw std::runtime_error("the joystick is out of reach");
        Lift();
    }
    held = joystick;
    position = joystick->ScreenPointFor(tilt);
    The<InputState>().QueuePointer({id, Down, center});  // counts only if the finger is up, as after a cancel
    The<InputState>().QueuePointer({id, Move, position});
}

void StickFinger::Lift() {
    held = nullptr;
    The<InputState>().QueuePointer({id, Up, position});
}
