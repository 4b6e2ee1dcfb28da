/*
 * Moves each layer sideways by a share of the camera's travel since the last frame. The first
 * frame records where the camera starts and makes sure that there are as many factors as layers,
 * because the frame loop indexes both lists together.
 */
#include "game/world/camera/parallax_effect.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/render/scene_camera.h"

using namespace engine;

void ParallaxEffect::Describe(Fields<ParallaxEffect>& fields) {
    fields.Add("backgrounds", &ParallaxEffect::backgrounds);
    fields.Add("parallaxScales", &ParallaxEffect::parallaxScales);
    fields.Add("smoothing", &ParallaxEffect::smoothing).Range(0);
}

void ParallaxEffect::OnFirstFrame() {
    if (const SceneCamera* camera = SceneCamera::Main()) previousCameraPosition = camera->Object().Position();
    // A list of matching length is kept as authored. Otherwise it is rebuilt, so three layers get
    // 1/3, 2/3 and 1.
    if (parallaxScales.size() == backgrounds.size()) return;
    parallaxScales.clear();
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        parallaxScales.push_back(static_cast<float>(i + 1) / static_cast<float>(backgrounds.size()));
}

void ParallaxEffect::OnFrame() {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return;
    const Vec3 position = camera->Object().Position();
    const float shift = (previousCameraPosition.x - position.x) * Clamp01(smoothing * The<Clock>().DeltaTime());
    // The whole motion counts as used, even when smoothing applied only a part, so layers never
    // catch up later.
    previousCameraPosition = position;
    if (shift == 0) return;

    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        SceneObject& layer = *backgrounds[i];
        layer.SetPosition(layer.Position() + Vec3(shift * parallaxScales[i], 0, 0));
    }
}
