/*
 * Starts one endless back-and-forth tween at the first frame and ends it on destruction.
 */
#include "game/widgets/animations/loop_rect_animation.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"

using engine::TweenLibrary;

void LoopRectAnimation::Describe(engine::Fields<LoopRectAnimation>& fields) {
    fields.Add("targetRectTransform", &LoopRectAnimation::targetRectTransform);
    fields.Add("startPosition", &LoopRectAnimation::startPosition);
    fields.Add("endPosition", &LoopRectAnimation::endPosition);
    fields.Add("duration", &LoopRectAnimation::duration).Range(0);
    fields.Add("easeType", &LoopRectAnimation::easeType);
}

void LoopRectAnimation::OnFirstFrame() {
    // Stored in the field, so that OnDestroy finds the same rectangle.
    if (!targetRectTransform) targetRectTransform = &OwnRect();
    TweenLibrary::MoveAnchored(*targetRectTransform, endPosition, duration).Eased(easeType).Yoyo().Start();
}

void LoopRectAnimation::OnDestroy() {
    // No handle is kept, so the swing is ended through its target, which is still empty if no
    // first frame came.
    if (targetRectTransform) TweenLibrary::KillAll(*targetRectTransform);
}
