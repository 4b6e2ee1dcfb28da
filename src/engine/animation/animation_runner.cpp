/*
 * Advances the awake clip players each frame and drops those that report nothing left to do. A
 * player adds itself when woken.
 */
#include "engine/animation/animation_runner.h"

#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/render/scene_camera.h"

namespace engine {

void AnimationRunner::Add(ClipPlayer& player) {
    players.emplace_back(&player);
}

void AnimationRunner::Advance() {
    const float seconds = The<Clock>().DeltaTime();
    const SceneCamera* camera = SceneCamera::Main();
    // Without a main camera there is no view, and then no player is skipped as out of sight.
    const auto view = camera ? std::optional(camera->VisibleRect()) : std::nullopt;
    // By index: a clip may activate an object with a player of its own.
    for (std::size_t i = 0; i < players.size(); ++i) {
        ClipPlayer* player = players[i];
        if (!player || player->Advance(seconds, view)) continue;
        // Lets the player add itself again later. Its slot is only emptied, so that the indices
        // hold until the loop is over.
        player->awake = false;
        players[i] = nullptr;
    }
    std::erase_if(players, [](const Ref<ClipPlayer>& player) { return !player; });
}

}  // namespace engine
