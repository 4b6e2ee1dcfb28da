/*
 * Adds the service components to the registry that GameConfig's registerTypes hook passes in, so
 * that the shipped assets can name them.
 */
#include "game/services/services_types.h"

#include "engine/assets/type_registry.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"
#include "game/services/preloader.h"
#include "game/services/remote_config_provider.h"
#include "game/services/social_init.h"

void RegisterServicesTypes(engine::TypeRegistry& types) {
    types.Add<AdManager, AnalyticsInit, Preloader, RemoteConfigProvider, SocialInit>();
}
