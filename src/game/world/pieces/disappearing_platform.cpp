/*
 * Runs one cycle per touch: wait, fade out, wait, fade in. Each step starts the next, and
 * _isDisappearing stays set from the touch until the platform is fully back, so touches in between
 * start nothing. With the default times a cycle takes 0.5 + 0.5 + 2 + 0.5 = 3.5 seconds.
 */
#include "game/world/pieces/disappearing_platform.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_library.h"

using namespace engine;

void DisappearingPlatform::Describe(Fields<DisappearingPlatform>& fields) {
    fields.Add("_disappearTime", &DisappearingPlatform::_disappearTime).Range(0);
    fields.Add("_reappearTime", &DisappearingPlatform::_reappearTime).Range(0);
    fields.Add("_fadeDuration", &DisappearingPlatform::_fadeDuration).Range(0);
    fields.Add("_playerLayer", &DisappearingPlatform::_playerLayer);
    fields.Check([](const DisappearingPlatform& platform) {
        return platform.Object().GetComponent<SpriteRenderer>() ? "" : "its object needs a SpriteRenderer";
    });
}

void DisappearingPlatform::OnFirstFrame() {
    // Includes inactive children, so a part that is activated later has its collider switched as
    // well.
    const auto colliders = Object().GetComponentsInChildren<Collider2D>(Inactive::Include);
    _colliders.assign(colliders.begin(), colliders.end());
    _spriteRenderer = Object().GetComponent<SpriteRenderer>();
}

void DisappearingPlatform::OnTriggerEnter(Collider2D& other) {
    // The layer is tested first; otherwise a contact from another layer would set the flag without
    // starting a cycle, and the platform would never give way.
    if (!_playerLayer.Contains(other.Object().layer) || std::exchange(_isDisappearing, true)) return;
    TweenLibrary::DelayedCall(*this, _disappearTime, {this, &DisappearingPlatform::Disappear});
}

void DisappearingPlatform::Disappear() {
    // The wait for the return counts from the end of the fade, not from its start.
    Become(false, {this, [this] {
                       TweenLibrary::DelayedCall(*this, _reappearTime, {this, &DisappearingPlatform::Reappear});
                   }});
}

void DisappearingPlatform::Reappear() {
    Become(true, {this, [this] { _isDisappearing = false; }});
}

void DisappearingPlatform::Become(bool solid, Delegate<> afterFade) {
    for (const Ref<Collider2D>& collider : _colliders) {
        // A collider may have gone since the first frame.
        if (collider) collider->SetEnabled(solid);
    }
    TweenLibrary::Fade(*_spriteRenderer, solid ? 1.0f : 0.0f, _fadeDuration).Then(std::move(afterFade)).Start();
}
