/*
 * Exposes a hazard's damage as an asset field, with kDefaultAmount as its initial value.
 */
#include "game/world/character/damage_controller.h"

#include "engine/assets/fields.h"

void DamageController::Describe(engine::Fields<DamageController>& fields) {
    fields.Add("_damageAmount", &DamageController::_damageAmount);
}
