/*
 * Converts points between the world, the viewport and the screen for an upright camera. The
 * conversions rest on ViewSizeAt, the size in world units of what the camera sees at a distance;
 * the screen versions add a scaling by the Screen's pixels to the viewport ones. A camera joins
 * the WorldRenderer's list when it is activated and leaves it when deactivated, so Main finds the
 * longest active one at the front.
 */
#include "engine/render/scene_camera.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/world_renderer.h"

namespace engine {

void SceneCamera::Describe(Fields<SceneCamera>& fields) {
    fields.Add("orthographic", &SceneCamera::orthographic);
    fields.Add("orthographicSize", &SceneCamera::orthographicSize).Range(0.01f);
    fields.Add("fieldOfView", &SceneCamera::fieldOfView).Range(1, 179);
    fields.Add("nearClipPlane", &SceneCamera::nearClipPlane);
    fields.Add("backgroundColor", &SceneCamera::backgroundColor);
}

SceneCamera* SceneCamera::Main() {
    const std::vector<SceneCamera*>& cameras = The<WorldRenderer>().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

void SceneCamera::OnActivate() {
    The<WorldRenderer>().cameras.push_back(this);
}

void SceneCamera::OnDeactivate() {
    std::erase(The<WorldRenderer>().cameras, this);
}

float SceneCamera::Aspect() const {
    return The<Screen>().Aspect();
}

// In perspective, 60 degrees at distance 10 give a height of 2 * 10 * tan(30) = 11.5. The absolute
// value keeps points behind the camera from being mirrored, and the least height keeps
// WorldToViewportPoint from dividing by zero at distance 0.
Vec2 SceneCamera::ViewSizeAt(float distance) const {
    constexpr float kLeastHeight = 1e-3f;
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    return Vec2(Aspect(), 1) * std::max(2 * std::abs(halfHeight), kLeastHeight);
}

Rect SceneCamera::VisibleRect() const {
    const Vec3 position = Object().Position();
    // The plane z = 0 is -position.z in front of the camera: 10 for a camera at z = -10.
    return Rect::Around(position, ViewSizeAt(-position.z));
}

Vec3 SceneCamera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 offset = point - Object().Position();
    return {Vec2(offset) / ViewSizeAt(offset.z) + 0.5f, offset.z};
}

Vec3 SceneCamera::ViewportToWorldPoint(Vec3 point) const {
    return Object().Position() + Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec3 SceneCamera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(The<Screen>().Size(), 1);
}

Vec3 SceneCamera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(The<Screen>().Size(), 1));
}

}  // namespace engine
