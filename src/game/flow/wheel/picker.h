#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// The wheel's pointer, which each peg knocks aside as it passes.
class Picker final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<Picker>& fields);

private:
    void OnFrame() override { CheckTrigger(); }
    void CheckTrigger();
    void TriggerPointerShake();

    engine::Ref<engine::UiRect> _rectTransform;
    engine::LayerMask _triggerLayer;
    /// The circle in which it feels the pegs. It neither turns nor scales with the pointer.
    float _checkRadius = 0;
    engine::Vec3 _offset{0};

    engine::TweenHandle _pointerTween;
};
