#pragma once

#include "engine/physics/joint_2d.h"
#include "engine/scene/scene_object.h"

// What the build and the retuning of a soft body both do to its parts.

/// The middle of the bounds of the part's collider, in the part's own space.
engine::Vec2 ColliderCentre(const engine::SceneObject& part);

/// A spring from the origin of `part` to the origin of `other`.
engine::SpringJoint2D& AddSpring(engine::SceneObject& part, const engine::SceneObject& other, float frequency,
                                 float dampingRatio);

/// A friction joint that holds wherever its anchor lies.
engine::FrictionJoint2D& AddFriction(engine::SceneObject& part, const engine::SceneObject& other, float friction);
/// As AddFriction, at the middle of a skin segment, which still collides with the vertebra.
void AddSegmentFriction(engine::SceneObject& segment, const engine::SceneObject& vertebra, float friction);
void SetFriction(engine::FrictionJoint2D& joint, float friction);
