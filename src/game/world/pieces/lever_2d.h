#pragma once

#include "game/world/pieces/touch_switch.h"

/// Flips at a touch, and again after each cooldown for as long as the touch lasts. It starts off.
class Lever2D final : public TouchSwitch {
public:
    Lever2D() : TouchSwitch({1, 0, 0}) {}
    static void Describe(engine::Fields<Lever2D>& fields);

private:
    void OnFrame() override;
    engine::FrameRoutine Toggle();

    std::string _activateTriggerName = "Activate";
    std::string _deactivateTriggerName = "DeActivate";
    float _activationCooldown = 1;
    engine::EventSlot<> _onActivated;
    engine::EventSlot<> _onDeactivated;

    bool _isActive = false;
    bool _canActivate = true;
};
