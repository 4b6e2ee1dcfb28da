#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/host/engine.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/test_folders.h"

/// A real engine with an empty scene, a driven clock and a data folder of its own. Resources come from what the test
/// writes, then tests/assets, then the shipped assets. Register a test's own components on `The<TypeRegistry>()`.
class EngineTest : public testing::Test {
protected:
    /// Of the configuration, the folders are replaced.
    explicit EngineTest(engine::EngineConfig engineConfig = {});

    /// Quits the engine and starts another with `config` and the same folders.
    void Restart();
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Stores YAML at a resource path.
    void WriteAsset(const std::string& path, const std::string& yaml) { assetFolder.Write(path + ".yaml", yaml); }
    /// Instantiates the object that the YAML describes.
    engine::SceneObject& Spawn(const std::string& yaml, engine::SceneObject* parent = nullptr);

    /// The live object of that name, or its component; throws when there is none.
    static engine::SceneObject& ObjectNamed(std::string_view name);
    template <class T>
    static T& ComponentOf(std::string_view objectName) {
        return *engine::Ref<T>(ObjectNamed(objectName).GetComponent<T>());
    }

    LogCapture log;
    TemporaryFolder assetFolder;
    TemporaryFolder dataFolder;
    engine::EngineConfig config;
    std::optional<engine::Engine> running;
};
