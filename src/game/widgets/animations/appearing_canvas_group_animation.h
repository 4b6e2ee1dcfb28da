#pragma once

#include "engine/scene/scene_component.h"
#include "engine/tween/tween.h"

namespace engine {
class UiAlphaGroup;
}

/// Fades an alpha group in whenever it is activated.
class AppearingCanvasGroupAnimation final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<AppearingCanvasGroupAnimation>& fields);

private:
    void OnActivate() override;

    engine::Ref<engine::UiAlphaGroup> _canvasGroup;
    engine::TweenHandle fade;
};
