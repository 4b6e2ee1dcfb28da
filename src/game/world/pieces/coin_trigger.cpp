/*
 * Raises one event shared by all coins, so a listener need not know the single coins.
 */
#include "game/world/pieces/coin_trigger.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct CoinEvents {
    EventSlot<> collected;
};

}  // namespace

void CoinTrigger::Describe(Fields<CoinTrigger>& fields) {
    fields.Include<OnTrigger2DListener>();
    fields.Add("_particle", &CoinTrigger::_particle);
}

EventSlot<>& CoinTrigger::OnCoinCollected() {
    return The<CoinEvents>().collected;
}

void CoinTrigger::OnTrigger() {
    // A destroyed object lasts until the end of the frame, so other segments can still arrive
    // here.
    if (std::exchange(collected, true)) return;
    OnCoinCollected().Invoke();
    if (_particle) _particle->Instantiate(Object().Position());
    Object().Destroy();
}
