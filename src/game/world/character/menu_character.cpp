/*
 * Dresses the menu's slime in the current skin and makes its body segments hop. The first frame
 * subscribes to skin changes and then applies the skin already chosen, if there is one. Each step
 * refreshes the grounded flag that PerformJump reads, so a tap acts on the result of the latest
 * step.
 */
#include "game/world/character/menu_character.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene.h"
#include "game/progress/skins_manager.h"

using namespace engine;

void MenuCharacter::Describe(Fields<MenuCharacter>& fields) {
    fields.Include<SlimeLook>();
    fields.Add("_jumpForce", &MenuCharacter::_jumpForce);
    fields.Add("groundCheckRadius", &MenuCharacter::groundCheckRadius).Range(0);
    fields.Add("groundLayer", &MenuCharacter::groundLayer);
    fields.Add("pivot", &MenuCharacter::pivot).Required();
    fields.Add("trackSegments", &MenuCharacter::trackSegments);
}

void MenuCharacter::PerformJump() {
    if (!isGrounded) return;
    for (const auto& segment : trackSegments) {
        // Each segment gets the full impulse, so the total push grows with the number of segments.
        segment->AddImpulse({0, _jumpForce});
        segment->SetGravityScale(1);
    }
}

void MenuCharacter::OnFirstFrame() {
    auto* skinsManager = The<Scene>().Find<SkinsManager>();
    if (!skinsManager) return;
    skinsManager->OnSkinSelected.AddListener(this, &MenuCharacter::ApplySkin);
    if (skinsManager->CurrentSkin()) ApplySkin(*skinsManager->CurrentSkin());
}

void MenuCharacter::OnStep() {
    isGrounded = The<PhysicsWorld2D>().OverlapCircle(pivot->Position(), groundCheckRadius, groundLayer) != nullptr;
}

void MenuCharacter::ApplySkin(const SkinDef& skin) {
    Wear(skin, skin.NormalCharacter());
}
