/*
 * Describes a surface's two values by name and range: friction from 0 up, bounciness from 0 to 1.
 */
#include "engine/physics/physics_material_2d.h"

#include "engine/assets/fields.h"

namespace engine {

void PhysicsMaterial2D::Describe(Fields<PhysicsMaterial2D>& fields) {
    fields.Add("friction", &PhysicsMaterial2D::friction).Range(0);
    fields.Add("bounciness", &PhysicsMaterial2D::bounciness).Range(0, 1);
}

}  // namespace engine
