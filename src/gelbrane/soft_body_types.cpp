/*
 * Registers the components that authored data can name; RayJoin is added by the build instead.
 */
#include "gelbrane/soft_body_types.h"

#include "engine/assets/type_registry.h"
#include "gelbrane/gelbrane.h"
#include "gelbrane/pull_in.h"
#include "gelbrane/rain_balls.h"

void RegisterSoftBodyTypes(engine::TypeRegistry& types) {
    types.Add<Gelbrane, PullIn, RainBalls>();
}
