/*
 * Adds HouseAd to the type registry that the caller passes in.
 */
#include "engine/sdk/sdk_types.h"

#include "engine/assets/type_registry.h"
#include "engine/sdk/house_ad.h"

namespace engine {

void RegisterSdkTypes(TypeRegistry& types) {
    types.Add<HouseAd>();
}

}  // namespace engine
