/*
 * Counts down from the component's first frame and then has the scene loader load the scene with
 * the configured index.
 */
#include "game/startup/load_scene_after_time.h"

#include "engine/assets/fields.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/runtime.h"

void LoadSceneAfterTime::Describe(engine::Fields<LoadSceneAfterTime>& fields) {
    fields.Add("_sceneIndex", &LoadSceneAfterTime::_sceneIndex);
    fields.Add("_time", &LoadSceneAfterTime::_time);
}

void LoadSceneAfterTime::Load() {
    engine::The<engine::SceneLoader>().LoadScene(_sceneIndex);
}

void LoadSceneAfterTime::OnFirstFrame() {
    // With the default of 0, no extra delay is asked for.
    CallAfter("Load", _time, {this, &LoadSceneAfterTime::Load});
}
