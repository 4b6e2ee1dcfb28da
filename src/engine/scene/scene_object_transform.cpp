/*
 * Keeps a cached world pose that is recomputed only when read. Setters change local values and
 * mark the object and its subtree stale; a read goes through UpdatePose, which refreshes stale
 * ancestors on the way. Since nothing below a stale object is fresh, marking can stop there.
 */
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    // Setting an equal value keeps the cache and calls no OnMoved.
    if (std::exchange(localPosition, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(const Rotation& rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

const Rotation& SceneObject::WorldRotation() const {
    if (poseStale) UpdatePose();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    const Affine& world = LocalToWorld();
    const Rotation unturn = worldRotation.Inverse();
    // Undoing the rotation puts each axis back on its own line, so a root with x scale -2 gives
    // -2, not 2.
    return {(unturn * world.x).x, (unturn * world.y).y, (unturn * world.z).z};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->WorldToLocal().Point(position) : position);
}

void SceneObject::SetWorldRotation(const Rotation& rotation) {
    SetLocalRotation(Parent() ? parent->WorldRotation().Inverse() * rotation : rotation);
}

void SceneObject::MarkPoseStale() {
    if (poseStale) return;
    poseStale = true;
    for (const auto& child : children) child->MarkPoseStale();
    if (!hasMoveWatchers) return;
    for (const auto& component : components) {
        if (component->watchesMoves) component->OnMoved();
    }
}

void SceneObject::UpdatePose() const {
    localToWorld = Affine::From(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (Parent()) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // Read directly, as LocalToWorld has just refreshed it.
        worldRotation = parent->worldRotation * localRotation;
    }
    poseStale = false;
}

}  // namespace engine
