/*
 * Shifts the camera by the gap between the target and the world point that now appears at the
 * wanted viewport position.
 */
#include "game/widgets/layout/offset_camera_focus_2d.h"

#include "engine/assets/fields.h"
#include "engine/core/log_sink.h"

using namespace engine;

void OffsetCameraFocus2D::Describe(Fields<OffsetCameraFocus2D>& fields) {
    fields.Add("target", &OffsetCameraFocus2D::target);
    fields.Add("viewportPosition", &OffsetCameraFocus2D::viewportPosition);
}

void OffsetCameraFocus2D::OnFirstFrame() {
    cam = Object().GetComponent<SceneCamera>();
    if (!cam) LogSink::Error("The OffsetCameraFocus2D on '{}' has no SceneCamera beside it", Object().name);
}

void OffsetCameraFocus2D::OnAfterFrame() {
    if (!target || !cam) return;
    // Taking the wanted point at the target's own depth keeps the shift parallel to the view
    // plane, so the distance to the target stays the same.
    const float depth = cam->WorldToViewportPoint(target->Position()).z;
    const Vec3 inFocus = cam->ViewportToWorldPoint({viewportPosition, depth});
    Object().SetPosition(Object().Position() + (target->Position() - inFocus));
}
