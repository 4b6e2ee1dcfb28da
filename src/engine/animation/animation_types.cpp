/*
 * Registers the clip asset and the animation components in one call, with the registry passed in.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/assets/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, ClipPlayer, Animator, ParticleEmitter>();
}

}  // namespace engine
