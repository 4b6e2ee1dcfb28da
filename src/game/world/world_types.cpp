/*
 * Registers the world's component and asset types with the type registry in one pass, and hands
 * the pieces over to a function of their own.
 */
#include "game/world/world_types.h"

#include "engine/assets/type_registry.h"
#include "game/world/camera/parallax_effect.h"
#include "game/world/camera/smooth_camera_2d.h"
#include "game/world/character/character_controller.h"
#include "game/world/character/character_manager.h"
#include "game/world/character/damage_controller.h"
#include "game/world/character/eye_follow.h"
#include "game/world/character/menu_character.h"
#include "game/world/controls/joystick_area.h"
#include "game/world/enemy/enemy_controller.h"
#include "game/world/levels/claim_key_command.h"
#include "game/world/levels/levels_manager.h"
#include "game/world/on_trigger_2d_listener.h"
#include "game/world/pieces/piece_types.h"
#include "game/world/sorting/isometric_sprite_sorting.h"
#include "game/world/sorting/mesh_renderer_sorting_order.h"
#include "game/world/story/dialog_trigger.h"
#include "game/world/story/tutorial_trigger.h"

void RegisterWorldTypes(engine::TypeRegistry& types) {
    types.Add<OnTrigger2DListener>();
    // Only the two final sorters are named; the base that they share has no entry of its own.
    types.Add<IsometricSpriteSorting, IsometricStartSpriteSorting, MeshRendererSortingOrder>();
    types.Add<LevelsManager, LevelDef, SecretTrigger, ClaimKeyCommand, BackgroundManager, CharacterManager>();
    types.Add<JoyStick, JoystickArea>();
    types.Add<DamageController>();
    types.Add<SmoothCamera2D, ParallaxEffect>();
    types.Add<CharacterController, EyeFollow, MenuCharacter>();
    types.Add<EnemyController>();
    // Pieces are registered by their own function, so a new one needs no line here.
    RegisterPieceTypes(types);
    // DialogCharacterDef is a data asset, the other two are triggers; both kinds go in through the
    // same Add.
    types.Add<DialogCharacterDef, DialogTrigger, TutorialTrigger>();
}
