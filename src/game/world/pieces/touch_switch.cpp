/*
 * Uses the same unturned box for the player test and for the outline in the editor, while Announce
 * passes a change on to animation and listeners.
 */
#include "game/world/pieces/touch_switch.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world_2d.h"

using namespace engine;

void TouchSwitch::Describe(Fields<TouchSwitch>& fields) {
    fields.Add("_boxSize", &TouchSwitch::_boxSize);
    fields.Add("_boxCenter", &TouchSwitch::_boxCenter).Required();
    fields.Add("_playerLayer", &TouchSwitch::_playerLayer);
    fields.Add("_animator", &TouchSwitch::_animator);
}

void TouchSwitch::DrawOutlines(EditorOutlines& outlines) const {
    // The centre may still be unset while authoring; IsTouched relies on it being there.
    if (_boxCenter) outlines.Box(_boxCenter->Position(), _boxSize, 0, outlineColor);
}

bool TouchSwitch::IsTouched() const {
    return The<PhysicsWorld2D>().OverlapBox(_boxCenter->Position(), _boxSize, 0, _playerLayer) != nullptr;
}

void TouchSwitch::Announce(const std::string& trigger, const EventSlot<>& event) {
    // The animator is optional; the event is raised without one too.
    if (_animator) _animator->SetTrigger(trigger);
    event.Invoke();
}
