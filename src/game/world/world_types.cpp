#include "game/world/world_types.h"

#include "engine/assets/type_registry.h"
#include "game/world/camera/parallax_effect.h"
#include "game/world/camera/smooth_camera_2d.h"
#include "game/world/character/damage_controller.h"
#include "game/world/on_trigger_2d_listener.h"

void RegisterWorldTypes(engine::TypeRegistry& types) {
    types.Add<OnTrigger2DListener>();
    types.Add<DamageController>();
    types.Add<SmoothCamera2D, ParallaxEffect>();
}
