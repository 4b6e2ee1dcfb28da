#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input_state.h"

namespace engine {

class SceneObject;

/// Turns the presses that miss the UI into the callbacks of IColliderPressListener. Of the colliders under a pointer
/// that have such a listener, the one that holds it most deeply gets the press.
class ColliderPressRouter {
public:
    /// Delivers this frame's events. It must come before the UI's turn, which may take away what was pressed.
    void Update();

private:
    struct Press {
        PointerId pointer{};
        Ref<SceneObject> object;
    };

    void Begin(PointerId pointer, Vec2 screenPoint);
    void End(PointerId pointer);

    std::vector<Press> presses;
};

}  // namespace engine
