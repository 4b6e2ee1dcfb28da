#pragma once

#include "engine/scene/scene_object.h"

namespace Tarnvel {

/// A component with shorthands for changing one coordinate of a local position, or one Euler angle (in degrees) of a
/// local rotation.
class EnhancedComponent : public engine::SceneComponent {
public:
    void SetX(float x) { SetXTo(Object(), x); }
    void SetY(float y) { SetYTo(Object(), y); }
    void SetZ(float z) { SetZTo(Object(), z); }
    static void SetXTo(engine::SceneObject& obj, float x) { SetCoordinate(obj, 0, x); }
    static void SetYTo(engine::SceneObject& obj, float y) { SetCoordinate(obj, 1, y); }
    static void SetZTo(engine::SceneObject& obj, float z) { SetCoordinate(obj, 2, z); }

    void SetRotX(float x) { SetRotXTo(Object(), x); }
    void SetRotY(float y) { SetRotYTo(Object(), y); }
    void SetRotZ(float z) { SetRotZTo(Object(), z); }

protected:
    static void SetRotXTo(engine::SceneObject& obj, float x) { SetAngle(obj, 0, x); }
    static void SetRotYTo(engine::SceneObject& obj, float y) { SetAngle(obj, 1, y); }
    static void SetRotZTo(engine::SceneObject& obj, float z) { SetAngle(obj, 2, z); }

private:
    static void SetCoordinate(engine::SceneObject& obj, int axis, float value);
    static void SetAngle(engine::SceneObject& obj, int axis, float degrees);
};

}  // namespace Tarnvel
