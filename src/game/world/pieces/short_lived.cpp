/*
 * Describes the two lifetimes, neither of which may be negative, and carries out the burst.
 */
#include "game/world/pieces/short_lived.h"

#include "engine/assets/fields.h"

using namespace engine;

void Destroyer::Describe(Fields<Destroyer>& fields) {
    fields.Add("_lifeTime", &Destroyer::_lifeTime).Range(0);
}

void BrownCircle::Describe(Fields<BrownCircle>& fields) {
    fields.Add("_explosionParticle", &BrownCircle::_explosionParticle);
    fields.Add("_lifeTime", &BrownCircle::_lifeTime).Range(0);
}

void BrownCircle::Destroy() {
    // Comes first, while the object is there to give the position.
    if (_explosionParticle) _explosionParticle->Instantiate(Object().Position());
    Object().Destroy();
}
