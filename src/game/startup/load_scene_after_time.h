#pragma once

#include "engine/scene/scene_component.h"

/// Loads a scene some scaled seconds after its own first frame.
class LoadSceneAfterTime final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<LoadSceneAfterTime>& fields);

    void Load();

private:
    void OnFirstFrame() override;

    int _sceneIndex = 0;
    float _time = 0;
};
