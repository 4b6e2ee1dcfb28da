#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_component.h"

namespace engine {
class Collider2D;
}

/// Keeps an upright platform that has just appeared from turning solid while the slime is inside it. A soft body that
/// is skewered never comes free.
class SolidWhenClear final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<SolidWhenClear>& fields);

private:
    void OnStep() override;
    bool IsClear() const;

    engine::Ref<engine::Collider2D> solid;
    /// For a platform that comes and goes: a collider that is enabled while it is there.
    engine::Ref<engine::Collider2D> presence;
    engine::LayerMask playerLayer;

    bool settled = false;
};
