/*
 * Moves a pupil around its eyeball. Each frame, OnFrame takes an offset from the steering input or
 * the mouse, adds it to the eyeball's world position and eases the stored position towards that
 * sum. The stored position is seeded from the pupil on the first frame, and later moves made by
 * other code are overwritten.
 */
#include "game/world/character/eye_follow.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/input/input_state.h"
#include "engine/render/scene_camera.h"

using namespace engine;

void EyeFollow::Describe(Fields<EyeFollow>& fields) {
    fields.Add("eyeball", &EyeFollow::eyeball).Required();
    fields.Add("pupil", &EyeFollow::pupil).Required();
    fields.Add("orbitRadius", &EyeFollow::orbitRadius).Range(0);
    fields.Add("smoothSpeed", &EyeFollow::smoothSpeed).Range(0);
    fields.Add("followType", &EyeFollow::followType);
}

void EyeFollow::OnFirstFrame() {
    _pupilPosition = pupil->Position();
    steering.Listen();
}

void EyeFollow::OnFrame() {
    const Vec2 offset = followType == FollowType::Joystick ? steering.Read() * orbitRadius : OffsetTowardsMouse();
    const Vec2 target = Vec2(eyeball->Position()) + offset;
    // The clamp stops a long frame from overshooting: at speed 5, a 0.1 s frame covers half the
    // gap, and 0.2 s or more lands on the target.
    _pupilPosition = Lerp(_pupilPosition, target, Clamp01(smoothSpeed * The<Clock>().DeltaTime()));
    pupil->SetPosition(Vec3(_pupilPosition, 0));
}

Vec2 EyeFollow::OffsetTowardsMouse() const {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return Vec2(0);
    const Vec3 mouse = camera->ScreenToWorldPoint(Vec3(The<InputState>().PointerPosition(), camera->nearClipPlane));
    const Vec3 towards = mouse - eyeball->Position();
    return Vec2(Normalized(towards)) * std::min(glm::length(towards), orbitRadius);
}
