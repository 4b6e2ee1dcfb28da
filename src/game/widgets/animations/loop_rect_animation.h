#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/ui_element.h"

/// Swings a rectangle between where it is at the first frame and an anchored position, until it is destroyed.
class LoopRectAnimation final : public engine::UiElement {
public:
    static void Describe(engine::Fields<LoopRectAnimation>& fields);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Its own if left out.
    engine::Ref<engine::UiRect> targetRectTransform;
    /// Has no effect on the swing.
    engine::Vec2 startPosition{0};
    engine::Vec2 endPosition{0};
    /// Of one way.
    float duration = 2;
    engine::Ease easeType = engine::Ease::InOutQuad;
};
