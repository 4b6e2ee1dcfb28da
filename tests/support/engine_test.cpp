/*
 * Runs a real engine in steps of fixed length for the tests, on folders set by the fixture,
 * whatever the given configuration says.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/assets/object_reader.h"
#include "engine/core/clock.h"

using namespace engine;

EngineTest::EngineTest(EngineConfig engineConfig) : config(std::move(engineConfig)) {
    config.assetFolders = {assetFolder.Path(), ProjectPath("tests/assets"), ProjectPath("assets")};
    config.dataFolder = dataFolder.Path();
    Restart();
}

void EngineTest::Restart() {
    // emplace destroys the running engine before it builds the next, so the two never overlap;
    // references into the old scene are dead afterwards.
    running.emplace(config);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) running->Frame(Clock::kStep);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounding to the nearest frame keeps a quotient just below a whole number from losing a
    // frame.
    RunFrames(static_cast<int>(std::lround(seconds / Clock::kStep)));
}

SceneObject& EngineTest::Spawn(const std::string& yaml, SceneObject* parent) {
    std::unique_ptr<SceneObject> tree = ReadObjectTree(DataNode::Parse(yaml, "spawned"), "Spawned");
    return parent ? parent->Adopt(std::move(tree)) : The<Scene>().Adopt(std::move(tree));
}

SceneObject& EngineTest::ObjectNamed(std::string_view name) {
    if (SceneObject* object = The<Scene>().FindObject(name)) return *object;
    throw std::runtime_error("no object is named " + std::string(name));
}
