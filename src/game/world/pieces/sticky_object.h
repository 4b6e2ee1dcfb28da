#pragma once

#include <span>

#include "engine/physics/cast_hit_2d.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_component.h"

namespace engine {
class RigidBody2D;
}

/// A loose object that is weightless near a sticky slime, and drawn to each of its segments in reach.
class StickyObject final : public engine::SceneComponent, public engine::IEditorOutlined {
public:
    enum class CastType { Box, Circle };

    static void Describe(engine::Fields<StickyObject>& fields);

    void DrawOutlines(engine::EditorOutlines& outlines) const override;

private:
    void OnFrame() override;

    std::span<engine::CastHit2D> FindInReach(std::span<engine::CastHit2D> room) const;
    float Angle() const;

    engine::LayerMask _attractionLayer;
    /// The reach: a box that turns with the object, or in x the radius of a circle.
    engine::Vec2 _castSize{0};
    float _attractionForce = 0;
    engine::Ref<engine::RigidBody2D> _rigidbody2D;
    CastType _castType = CastType::Box;
};
