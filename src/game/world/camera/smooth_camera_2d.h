#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {
class SceneCamera;
}

/// Eases the SceneCamera on its object towards a target in every physics step, and keeps the view inside a rectangle.
class SmoothCamera2D final : public engine::SceneComponent {
public:
    /// While following, either pair may be in either order.
    struct RestrictionBorder {
        static void Describe(engine::Fields<RestrictionBorder>& fields);

        float xMin = -10, xMax = 10, yMin = -10, yMax = 10;
    };

    static void Describe(engine::Fields<SmoothCamera2D>& fields);

    engine::SceneCamera* GetCamera();
    engine::SceneObject* GetTarget() const { return _target; }
    engine::Vec2 CameraPosition() const { return Object().Position(); }

    void SetOrtographicSize(float size);
    /// Eases there over `time` seconds.
    void SetOrtographicSize(float size, float time);

    void SetTarget(engine::SceneObject* target) { _target = target; }
    /// These two also jump to the target.
    void SetTarget(engine::SceneObject* target, bool isRestrictPosition);
    void SetTarget(engine::SceneObject* target, float xMin, float xMax, float yMin, float yMax);

    /// Keeps that very record, so later changes to it take effect. Turns the clamp on, as does the next.
    void SetRestrictBorders(std::shared_ptr<RestrictionBorder> restrictionBorder);
    /// Writes into the record in force.
    void SetRestrictBorders(float xMin, float xMax, float yMin, float yMax);
    void RestrictBorders(bool restrict) { _isRestrictPosition = restrict; }

    /// Moves there and drops the target.
    void ResetFollowing(engine::Vec3 position = {0, 0, kDepth});
    void StopFollowing() { _target = nullptr; }
    /// Moves there, as far as the camera's centre stays inside the rectangle.
    void ResetWithRestriction(engine::Vec3 position);

private:
    static constexpr float kDepth = -10;

    void OnStep() override;
    engine::Vec2 ViewSize();

    bool _isRestrictPosition = false;
    std::shared_ptr<RestrictionBorder> _restictionBorder = std::make_shared<RestrictionBorder>();
    engine::Ref<engine::SceneObject> _target;
    engine::Vec3 _offset{0};
    float _sensivity = 20;
    engine::Ref<engine::SceneCamera> _camera;
};
