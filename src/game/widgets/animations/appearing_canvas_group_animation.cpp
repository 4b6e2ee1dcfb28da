/*
 * Restarts a fade from transparent to opaque on each activation.
 */
#include "game/widgets/animations/appearing_canvas_group_animation.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"
#include "engine/ui/ui_alpha_group.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
}

void AppearingCanvasGroupAnimation::Describe(engine::Fields<AppearingCanvasGroupAnimation>& fields) {
    fields.Add("_canvasGroup", &AppearingCanvasGroupAnimation::_canvasGroup).Required();
}

void AppearingCanvasGroupAnimation::OnActivate() {
    // An activation in mid-fade would otherwise leave two tweens driving the same alpha.
    fade.Kill();
    _canvasGroup->SetAlpha(0);
    fade = engine::TweenLibrary::Fade(*_canvasGroup, 1, kFadeSeconds).Start();
}
