/*
 * Pairs each pointer's press on a collider with its release. A press is remembered with the object
 * that took it, and the release goes to that same object wherever the pointer is by then.
 */
#include "engine/host/collider_press_router.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_listeners.h"
#include "engine/physics/internal/notify_listeners.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/ui_system.h"

namespace engine {

void ColliderPressRouter::Update() {
    for (const PointerEvent& event : The<InputState>().PointerEvents()) {
        if (event.kind == PointerEvent::Kind::Down) {
            // Events are handled in the order they came, so a press and release within one frame
            // both get through.
            Begin(event.pointer, event.position);
        } else if (event.kind != PointerEvent::Kind::Move) {
            End(event.pointer);
        }
    }
}

void ColliderPressRouter::Begin(PointerId pointer, Vec2 screenPoint) {
    const SceneCamera* camera = SceneCamera::Main();
    // A graphic of the UI under the pointer keeps the press from the world behind it.
    if (!camera || The<UiSystem>().GraphicAt(screenPoint)) return;

    // With the camera at z = -10 the depth is 10, its distance from the plane z = 0.
    const Vec2 point = camera->ScreenToWorldPoint({screenPoint, -camera->Object().Position().z});
    CastHit2D room[16];
    for (const CastHit2D& hit : The<PhysicsWorld2D>().CircleCastAll(point, 0, {}, 0, LayerMask::All(), room)) {
        SceneObject& object = hit.collider->Object();
        // Colliders without a listener let the press through to the next hit; the first with one
        // ends the search.
        if (!object.GetComponent<IColliderPressListener>()) continue;
        presses.push_back({pointer, &object});
        return NotifyListeners(object, &IColliderPressListener::OnColliderPressed);
    }
}

void ColliderPressRouter::End(PointerId pointer) {
    const auto press = std::ranges::find(presses, pointer, &Press::pointer);
    // A pointer whose press reached no listener has no entry here.
    if (press == presses.end()) return;
    // Read before the erase, which destroys the Press that holds it.
    const SceneObject* object = press->object;
    presses.erase(press);
    if (object) NotifyListeners(*object, &IColliderPressListener::OnColliderReleased);
}

}  // namespace engine
