#include "game/world/levels/claim_key_command.h"

#include "engine/physics/collider_2d.h"
#include "game/world/character/character_controller.h"

void ClaimKeyCommand::OnTriggerEnter(engine::Collider2D& other) {
    if (_isClaimed || !other.Object().GetComponent<CharacterController>()) return;
    _isClaimed = true;
    Object().Destroy();
}
