/*
 * Turns a press on the collider into OnClick, provided that a point test confirms the hit.
 */
#include "game/widgets/buttons/collider_button.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/scene_camera.h"

using namespace engine;

void ColliderButton::Describe(Fields<ColliderButton>& fields) {
    fields.Add("OnClick", &ColliderButton::OnClick);
}

bool ColliderButton::IsMouseOverCollider() const {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return false;
    // The depth is the camera's distance from z = 0: a camera at z = -10 gives 10.
    const Vec2 point =
        camera->ScreenToWorldPoint({The<InputState>().PointerPosition(), -camera->Object().Position().z});
    const CastHit2D hit = The<PhysicsWorld2D>().Raycast(point, Vec2(0), 0);
    // Compares objects, so another object's collider found first blocks the click.
    return hit && &hit.collider->Object() == &Object();
}

void ColliderButton::OnColliderPressed() {
    if (IsMouseOverCollider()) OnClick.Invoke(*this);
}
