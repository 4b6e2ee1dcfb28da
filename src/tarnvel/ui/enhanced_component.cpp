/*
 * Changes one axis by reading the whole position or rotation, replacing that component and setting
 * the result back.
 */
#include "tarnvel/ui/enhanced_component.h"

namespace Tarnvel {

void EnhancedComponent::SetCoordinate(engine::SceneObject& obj, int axis, float value) {
    engine::Vec3 position = obj.LocalPosition();
    position[axis] = value;
    obj.SetLocalPosition(position);
}

void EnhancedComponent::SetAngle(engine::SceneObject& obj, int axis, float degrees) {
    // The rotation is converted to angles and back, so the other two may read differently
    // afterwards.
    engine::Vec3 angles = obj.LocalRotation().Euler();
    angles[axis] = degrees;
    obj.SetLocalRotation(engine::Rotation::FromEuler(angles));
}

}  // namespace Tarnvel
