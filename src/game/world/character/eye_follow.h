#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/character/steering_input.h"

/// Eases a pupil towards where the player steers, or towards the mouse. It eases in the world, so the pupil of a
/// moving eye trails by about its speed over `smoothSpeed`.
class EyeFollow final : public engine::SceneComponent {
public:
    enum class FollowType { Mouse, Joystick };

    static void Describe(engine::Fields<EyeFollow>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Vec2 OffsetTowardsMouse() const;

    engine::Ref<engine::SceneObject> eyeball;
    engine::Ref<engine::SceneObject> pupil;
    float orbitRadius = 0.2f;
    float smoothSpeed = 5;
    FollowType followType = FollowType::Mouse;

    SteeringInput steering;
    engine::Vec2 _pupilPosition{0};
};
