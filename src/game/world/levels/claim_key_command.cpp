/*
 * Lets the character claim a key by touch, which raises the linked event, spawns the optional
 * particle and destroys the key.
 */
#include "game/world/levels/claim_key_command.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/character_controller.h"

void ClaimKeyCommand::Describe(engine::Fields<ClaimKeyCommand>& fields) {
    fields.Add("_particle", &ClaimKeyCommand::_particle);
    fields.Add("_onClaimed", &ClaimKeyCommand::_onClaimed);
}

void ClaimKeyCommand::OnTriggerEnter(engine::Collider2D& other) {
    if (_isClaimed || !other.Object().GetComponent<CharacterController>()) return;
    // Set before the event, so that another entry can't claim the key twice.
    _isClaimed = true;
    _onClaimed.Invoke();
    if (_particle) _particle->Instantiate(Object().Position());
    Object().Destroy();
}
