#pragma once

#include <optional>

#include "engine/core/event_slot.h"

namespace engine {

/// Loads the scenes that the project settings list. A scene file is a template whose children become the roots.
/// Reached as `The<SceneLoader>()`.
class SceneLoader {
public:
    /// Replaces the current scene at the start of the next frame. Of several requests, the last holds.
    void LoadScene(int index) { requested = index; }
    /// Carries out a request; one that fails is logged and leaves the current scene in place. Not for use in a hook.
    void LoadRequested();
    /// None before the first load.
    std::optional<int> CurrentScene() const { return current; }

    /// With the scene's index: after the creation and activation hooks of its objects, before their first frame.
    EventSlot<int> OnSceneLoaded;
    /// With the scene's index, after its objects have been destroyed.
    EventSlot<int> OnSceneUnloaded;

private:
    std::optional<int> requested;
    std::optional<int> current;
};

}  // namespace engine
