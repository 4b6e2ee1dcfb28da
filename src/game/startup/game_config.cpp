/*
 * Builds the engine's configuration: where the assets are, and a hook that fills the type registry
 * group by group. A new group of classes needs its own call in that hook before assets can name
 * them.
 */
#include "game/startup/game_config.h"

#include "game/flow/flow_types.h"
#include "game/progress/progress_types.h"
#include "game/services/services_types.h"
#include "game/startup/startup_types.h"
#include "game/widgets/widgets_types.h"
#include "game/world/world_types.h"
#include "gelbrane/soft_body_types.h"
#include "tarnvel/framework_types.h"

engine::EngineConfig GameConfig() {
    engine::EngineConfig config;
    config.assetFolders = {VORUZ_ASSET_FOLDER};
    // Captures nothing, so it can run after this function has returned.
    config.registerTypes = [](engine::TypeRegistry& types) {
        Tarnvel::RegisterFrameworkTypes(types);
        RegisterSoftBodyTypes(types);
        RegisterWorldTypes(types);
        RegisterProgressTypes(types);
        RegisterServicesTypes(types);
        RegisterFlowTypes(types);
        RegisterWidgetsTypes(types);
        RegisterStartupTypes(types);
    };
    return config;
}
