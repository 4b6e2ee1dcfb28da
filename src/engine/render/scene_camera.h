#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

namespace engine {

/// Looks along +z from its object's position, upright, and fills the screen.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels from the same corner.
/// The z of either is the distance in front of the camera.
class SceneCamera final : public SceneComponent {
public:
    static void Describe(Fields<SceneCamera>& fields);
    /// The camera that has been active longest, if any. It is the one that draws.
    static SceneCamera* Main();

    float Aspect() const;
    /// What it sees of the plane z = 0, in which everything is drawn.
    Rect VisibleRect() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    bool orthographic = true;
    /// Half the height of the view.
    float orthographicSize = 9;
    /// Vertical, in degrees; counts only when not orthographic.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    Color backgroundColor{0, 0, 0, 1};

private:
    bool RunsWhileEditing() const override { return true; }
    void OnActivate() override;
    void OnDeactivate() override;

    Vec2 ViewSizeAt(float distance) const;
};

}  // namespace engine
