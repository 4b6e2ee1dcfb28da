/*
 * Polls the touch state every frame and announces a press or a release when it differs from
 * _isPressed.
 */
#include "game/world/pieces/button_2d.h"

#include "engine/assets/fields.h"

void Button2D::Describe(engine::Fields<Button2D>& fields) {
    fields.Include<TouchSwitch>();
    fields.Add("_pressTrigger", &Button2D::_pressTrigger);
    fields.Add("_releaseTrigger", &Button2D::_releaseTrigger);
    fields.Add("_stayPressed", &Button2D::_stayPressed);
    fields.Add("_onPressed", &Button2D::_onPressed);
    fields.Add("_onReleased", &Button2D::_onReleased);
}

void Button2D::OnFrame() {
    // With _stayPressed the first press is final: from then on no frame gets past this line.
    if ((_isPressed && _stayPressed) || IsTouched() == _isPressed) return;
    _isPressed = !_isPressed;
    if (_isPressed) {
        Announce(_pressTrigger, _onPressed);
    } else {
        Announce(_releaseTrigger, _onReleased);
    }
}
