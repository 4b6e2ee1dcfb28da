/*
 * Swaps scenes on request. The new content is loaded before the old scene is unloaded, so the
 * early returns leave the current scene as it was.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/object_template.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log_sink.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneLoader::LoadRequested() {
    if (!requested) return;
    // The request is cleared first, so one made by a listener below survives for the next call.
    const int index = *std::exchange(requested, std::nullopt);
    const std::vector<std::string>& scenes = The<ProjectSettings>().scenes;
    if (index < 0 || index >= std::ssize(scenes)) return LogSink::Error("There is no scene with index {}", index);
    const auto content = The<ResourceStore>().Load<ObjectTemplate>(scenes[index]);
    if (!content) return LogSink::Error("Scene {} ('{}') could not be loaded", index, scenes[index]);

    if (current) {
        The<Scene>().Unload();
        Guarded("a scene-unloaded listener", [this] { OnSceneUnloaded.Invoke(*current); });
    }
    current = index;
    // Copying keeps the cached template apart from the live scene.
    The<Scene>().AdoptChildren(content->Copy());
    Guarded("a scene-loaded listener", [&] { OnSceneLoaded.Invoke(index); });
}

}  // namespace engine
