/*
 * Eases the object towards the target plus an offset, then clamps the result if the restriction is
 * on. The setters only change the target, the rectangle and the flag that the next step reads, and
 * these are independent: following can stop while the limits stay in force. The camera component
 * is looked up on first use and then kept.
 */
#include "game/world/camera/smooth_camera_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/render/scene_camera.h"
#include "engine/tween/tween_library.h"

using namespace engine;

namespace {

/// Unlike std::clamp, it allows bounds in the wrong order.
float Bounded(float value, float lower, float upper) {
    // The lower bound is tested first, so with lower 8 and upper 2, a value of 5 gives 8 and a
    // value of 9 gives 2.
    return value < lower ? lower : std::min(value, upper);
}

/// The nearest centre from which a view of that size stays between two edges; the middle, if there is no room.
float KeepViewBetween(float centre, float viewSize, float edgeA, float edgeB) {
    // Half the view comes off each edge. For edges -10 and 10, a view of 8 lets the centre range
    // from -6 to 6; a view of 30 gives the crossed bounds 5 and -5, so the centre settles at 0.
    const float lower = std::min(edgeA, edgeB) + viewSize / 2;
    const float upper = std::max(edgeA, edgeB) - viewSize / 2;
    return lower > upper ? (edgeA + edgeB) / 2 : Bounded(centre, lower, upper);
}

}  // namespace

void SmoothCamera2D::RestrictionBorder::Describe(Fields<RestrictionBorder>& fields) {
    fields.Add("xMin", &RestrictionBorder::xMin);
    fields.Add("xMax", &RestrictionBorder::xMax);
    fields.Add("yMin", &RestrictionBorder::yMin);
    fields.Add("yMax", &RestrictionBorder::yMax);
}

void SmoothCamera2D::Describe(Fields<SmoothCamera2D>& fields) {
    fields.Add("_isRestrictPosition", &SmoothCamera2D::_isRestrictPosition);
    fields.Add("_restictionBorder", &SmoothCamera2D::_restictionBorder);
    fields.Add("_target", &SmoothCamera2D::_target);
    fields.Add("_offset", &SmoothCamera2D::_offset);
    fields.Add("_sensivity", &SmoothCamera2D::_sensivity).Range(0);
    // The size setters and ViewSize dereference GetCamera's result without a check, so a camera on
    // the same object is a precondition.
    fields.Check([](const SmoothCamera2D& follower) {
        return follower.Object().GetComponent<SceneCamera>() ? "" : "its object needs a SceneCamera";
    });
}

SceneCamera* SmoothCamera2D::GetCamera() {
    if (!_camera) _camera = Object().GetComponent<SceneCamera>();
    return _camera;
}

void SmoothCamera2D::SetOrtographicSize(float size) {
    GetCamera()->orthographicSize = size;
}

void SmoothCamera2D::SetOrtographicSize(float size, float time) {
    TweenLibrary::Zoom(*GetCamera(), size, time).Start();
}

void SmoothCamera2D::SetTarget(SceneObject* target, bool isRestrictPosition) {
    // The jump ignores the offset and the rectangle, which apply from the next step. A null target
    // skips the jump but is still stored, which ends the following.
    if (target) Object().SetPosition(Vec3(Vec2(target->Position()), kDepth));
    _target = target;
    _isRestrictPosition = isRestrictPosition;
}

void SmoothCamera2D::SetTarget(SceneObject* target, float xMin, float xMax, float yMin, float yMax) {
    SetTarget(target, true);
    SetRestrictBorders(xMin, xMax, yMin, yMax);
}

void SmoothCamera2D::SetRestrictBorders(std::shared_ptr<RestrictionBorder> restrictionBorder) {
    _restictionBorder = std::move(restrictionBorder);
    _isRestrictPosition = true;
}

// If a record was handed in through the other overload, its other holders see these numbers too.
void SmoothCamera2D::SetRestrictBorders(float xMin, float xMax, float yMin, float yMax) {
    *_restictionBorder = {xMin, xMax, yMin, yMax};
    _isRestrictPosition = true;
}

void SmoothCamera2D::ResetFollowing(Vec3 position) {
    Object().SetPosition(position);
    StopFollowing();
}

void SmoothCamera2D::ResetWithRestriction(Vec3 position) {
    // The target is kept, unlike in ResetFollowing, so with one set the next step eases away from
    // here again.
    const RestrictionBorder& border = *_restictionBorder;
    Object().SetPosition(
        Vec3(Bounded(position.x, border.xMin, border.xMax), Bounded(position.y, border.yMin, border.yMax), kDepth));
}

void SmoothCamera2D::OnStep() {
    if (!_target || _target->IsDoomed()) return;
    // With a sensitivity of 20 and a step of 0.02 s, the camera covers 0.4 of the remaining
    // distance. The clamp to 1 prevents overshooting on long steps.
    const float share = Clamp01(_sensivity * The<Clock>().DeltaTime());
    // Depth is eased as well, so while following, the offset's z sets the distance from the
    // target.
    Vec3 position = Lerp(Object().Position(), _target->Position() + _offset, share);
    if (_isRestrictPosition) {
        const RestrictionBorder& border = *_restictionBorder;
        const Vec2 view = ViewSize();
        position.x = KeepViewBetween(position.x, view.x, border.xMin, border.xMax);
        position.y = KeepViewBetween(position.y, view.y, border.yMin, border.yMax);
    }
    Object().SetPosition(position);
}

/// At the target's depth.
Vec2 SmoothCamera2D::ViewSize() {
    const SceneCamera& camera = *GetCamera();
    // Needs a target, which OnStep has checked before calling.
    const float distance = std::abs(Object().Position().z - _target->Position().z);
    // The orthographic size is half the visible height, so a size of 5 shows 10 units. In
    // perspective, a distance of 10 and a field of view of 90 degrees show 20.
    const float height =
        2 * (camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView / 2)));
    return {height * camera.Aspect(), height};
}
