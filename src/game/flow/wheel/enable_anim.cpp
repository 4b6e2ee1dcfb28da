/*
 * Starts a clip on its object's clip player upon activation, either at once or after a delay.
 */
#include "game/flow/wheel/enable_anim.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

void EnableAnim::Describe(engine::Fields<EnableAnim>& fields) {
    fields.Add("anim", &EnableAnim::anim);
    fields.Add("delay", &EnableAnim::delay);
    fields.Add("delayTime", &EnableAnim::delayTime);
}

void EnableAnim::Animation() {
    if (auto* player = Object().GetComponent<engine::ClipPlayer>()) player->Play(anim);
}

void EnableAnim::OnActivate() {
    // This path skips the HasClip test below, so a missing clip is logged by Play, while the
    // immediate path passes over it silently.
    if (delay) return CallAfter("Animation", delayTime, {this, &EnableAnim::Animation});
    const auto* player = Object().GetComponent<engine::ClipPlayer>();
    if (player && player->HasClip(anim)) Animation();
}
