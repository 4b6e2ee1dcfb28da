/*
 * Polls for a touch every frame and flips in a routine that also times the cooldown. With the
 * default cooldown of 1 second, a touch of 2.5 seconds flips it about three times.
 */
#include "game/world/pieces/lever_2d.h"

#include "engine/assets/fields.h"

using namespace engine;

void Lever2D::Describe(Fields<Lever2D>& fields) {
    fields.Include<TouchSwitch>();
    fields.Add("_activateTriggerName", &Lever2D::_activateTriggerName);
    fields.Add("_deactivateTriggerName", &Lever2D::_deactivateTriggerName);
    fields.Add("_activationCooldown", &Lever2D::_activationCooldown).Range(0);
    fields.Add("_onActivated", &Lever2D::_onActivated);
    fields.Add("_onDeactivated", &Lever2D::_onDeactivated);
}

void Lever2D::OnFrame() {
    if (_canActivate && IsTouched()) StartRoutine(Toggle());
}

FrameRoutine Lever2D::Toggle() {
    // Stays false until the cooldown is over, so the polls in between start no second routine.
    _canActivate = false;
    _isActive = !_isActive;
    if (_isActive) {
        Announce(_activateTriggerName, _onActivated);
    } else {
        Announce(_deactivateTriggerName, _onDeactivated);
    }
    co_await Seconds(_activationCooldown);
    _canActivate = true;
}
