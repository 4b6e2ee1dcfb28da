#pragma once

#include "engine/scene/scene_component.h"

/// Starts the social SDK and reports the app's activation.
class SocialInit final : public engine::SceneComponent {
private:
    void OnCreate() override;

    /// Static, so that the start-up is completed even if this component has gone by then.
    static void InitCallback();
};
