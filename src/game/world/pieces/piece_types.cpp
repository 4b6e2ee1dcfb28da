/*
 * Registers the pieces in one place; a new one needs its include and an entry here. The bases
 * TouchSwitch and OnTrigger2DListener are not added here, as the derived types take in their
 * fields through Include.
 */
#include "game/world/pieces/piece_types.h"

#include "engine/assets/type_registry.h"
#include "game/world/pieces/button_2d.h"
#include "game/world/pieces/character_mode_observer.h"
#include "game/world/pieces/coin_trigger.h"
#include "game/world/pieces/disappearing_platform.h"
#include "game/world/pieces/lever_2d.h"
#include "game/world/pieces/line_connectors.h"
#include "game/world/pieces/moving_platform.h"
#include "game/world/pieces/object_spawner.h"
#include "game/world/pieces/piece_size.h"
#include "game/world/pieces/short_lived.h"
#include "game/world/pieces/solid_when_clear.h"
#include "game/world/pieces/sticky_object.h"

void RegisterPieceTypes(engine::TypeRegistry& types) {
    types.Add<CoinTrigger, Button2D, Lever2D, CharacterModeObserver>();
    types.Add<MovingPlatform, DisappearingPlatform, SolidWhenClear, StickyObject>();
    types.Add<ObjectSpawner, Destroyer, BrownCircle>();
    // PieceSize::Member has no entry: it is no component, but part of the data of PieceSize.
    types.Add<LineConnector, LineConnectorMultiple, PieceSize>();
}
