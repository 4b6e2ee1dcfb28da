// What scenery that is out of sight costs: each route is played as shipped, and again with ten more copies of every
// piece of its level's scenery placed far below the level, where the camera never goes.

#include <algorithm>
#include <limits>

#include "engine/assets/object_template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/world/levels/level_def.h"
#include "route_play.h"

namespace {

constexpr int kCopies = 10;
/// Between one set of copies and the next: far more than any level is high.
constexpr float kCopySpacing = 1000;

/// A decoration: an object that only shows a sprite.
bool IsScenery(const engine::SceneObject& object) {
    return object.ChildCount() == 0 && object.Components().size() == 1 &&
           object.GetComponent<engine::SpriteRenderer>() != nullptr;
}

/// Returns the number of pieces copied.
int CopySceneryOutOfSight() {
    std::vector<engine::SceneObject*> scenery;
    for (const LevelDef* level : engine::The<engine::Scene>().FindAll<LevelDef>()) {
        for (const auto& child : level->Object().Children()) {
            if (IsScenery(*child)) scenery.push_back(child.get());
        }
    }
    for (int copy = 1; copy <= kCopies; ++copy) {
        for (engine::SceneObject* original : scenery) {
            engine::SceneObject& placed = engine::Instantiate(*original, original->Parent());
            placed.SetLocalPosition(original->LocalPosition() - engine::Vec3(0, kCopySpacing * copy, 0));
        }
    }
    return static_cast<int>(scenery.size()) * kCopies;
}

double MeanFrameMicroseconds(const std::string& level, bool withCopies, int& copies) {
    DriverOptions options;
    options.level = level;
    Driver driver(options);
    if (withCopies) copies = CopySceneryOutOfSight();
    PlayRoute(driver, level);
    return Run(driver, "stats")["frame_us"];
}

/// Each way is played several times, alternating, and its quickest run counts: on a busy machine the others wait
/// for the processor.
void CompareScenery(benchmark::State& state, const std::string& level) {
    constexpr int kRuns = 3;
    for (auto _ : state) {
        int copies = 0;
        double plain = std::numeric_limits<double>::max(), tenfold = plain;
        for (int run = 0; run < kRuns; ++run) {
            plain = std::min(plain, MeanFrameMicroseconds(level, false, copies));
            tenfold = std::min(tenfold, MeanFrameMicroseconds(level, true, copies));
        }
        state.counters["copies"] = copies;
        state.counters["plain_us"] = plain;
        state.counters["tenfold_us"] = tenfold;
        state.counters["tenfold/plain"] = tenfold / plain;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterForEveryRoute("Scenery", CompareScenery);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
