#pragma once

#include "game/world/pieces/touch_switch.h"

/// A pressure button: down while it is touched, or from the first touch on.
class Button2D final : public TouchSwitch {
public:
    Button2D() : TouchSwitch({0, 0, 1}) {}
    static void Describe(engine::Fields<Button2D>& fields);

private:
    void OnFrame() override;

    std::string _pressTrigger = "Press";
    std::string _releaseTrigger = "Release";
    bool _stayPressed = false;
    engine::EventSlot<> _onPressed;
    engine::EventSlot<> _onReleased;

    bool _isPressed = false;
};
