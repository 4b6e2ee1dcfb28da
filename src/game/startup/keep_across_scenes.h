#pragma once

#include "engine/scene/scene_object.h"

/// Makes its object survive scene loads.
class KeepAcrossScenes final : public engine::SceneComponent {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};
