#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/physics/collider_listeners.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_component.h"

namespace engine {
class SpriteRenderer;
}

/// Gives way soon after the slime enters the trigger on its object, and comes back later.
class DisappearingPlatform final : public engine::SceneComponent, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Fields<DisappearingPlatform>& fields);

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    void Disappear();
    void Reappear();
    /// Switches the colliders at once and fades the picture to match.
    void Become(bool solid, engine::Delegate<> afterFade);

    float _disappearTime = 0.5f;
    float _reappearTime = 2;
    float _fadeDuration = 0.5f;
    engine::LayerMask _playerLayer;

    std::vector<engine::Ref<engine::Collider2D>> _colliders;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _isDisappearing = false;
};
