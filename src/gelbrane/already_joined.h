#pragma once

#include <vector>

#include "engine/scene/scene_component.h"

/// A note on a vertebra while a soft body is being built. It is gone after the next frame.
class AlreadyJoined final : public engine::SceneComponent {
public:
    /// The inner vertices that a spine spring already joins it to.
    std::vector<int> list;

private:
    bool RunsWhileEditing() const override { return true; }
    void OnFrame() override { DestroyComponentNow(); }
};
