// Plays every route and reports the frame's figures: what a frame costs against the solver's step, how many draw calls
// it needs, whether the median frame allocates, and whether any art is rasterised during play. Then plays the whole
// campaign in rounds, and on from level to level in one run, to show whether memory stays flat.

#include <algorithm>

#include <fmt/format.h>

#include "driver/game_probe.h"
#include "engine/ui/ui_queries.h"
#include "route_play.h"

namespace {

DriverOptions StartAt(const std::string& level) {
    DriverOptions options;
    options.level = level;
    return options;
}

void PlayOneRoute(benchmark::State& state, const std::string& level) {
    for (auto _ : state) {
        Driver driver(StartAt(level));
        const int picturesAtStart = PlannedPictures(), artAtStart = PlannedArt();
        PlayRoute(driver, level);
        const Json figures = Run(driver, "stats");

        const double frame = figures["frame_us"], solver = figures["box2d_us"];
        state.counters["frames"] = figures["frames"].get<double>();
        state.counters["frame_us"] = frame;
        state.counters["box2d_us"] = solver;
        state.counters["frame/box2d"] = solver > 0 ? frame / solver : 0;
        state.counters["p99_us"] = figures["frame_p99_us"].get<double>();
        state.counters["draw_calls"] = figures["draw_calls"].get<double>();
        state.counters["alloc_median"] = figures["allocations_median"].get<double>();
        state.counters["late_pictures"] = PlannedPictures() - picturesAtStart;
        state.counters["late_art"] = PlannedArt() - artAtStart;
    }
}

bool Tapped(Driver& driver, const std::string& name) {
    const auto buttons = engine::ReachableButtons();
    const bool reachable = std::ranges::any_of(buttons, [&](const engine::ReachableButton& button) {
        return button.object && button.object->name == name && button.interactable;
    });
    return reachable && driver.Execute("tap " + name)["ok"] == true;
}

/// From a finished level to the first frame of the next: claims the reward and closes any ad on the way.
void GoOnTo(Driver& driver, const std::string& level) {
    constexpr int kPatience = 60 * 30;
    for (int frame = 0; frame < kPatience; ++frame) {
        if (std::ranges::count(LevelsInScene(), level) > 0) return;
        if (!Tapped(driver, "ClaimButton") && !Tapped(driver, "CloseAdButton")) Run(driver, "wait 0.016");
    }
    throw std::runtime_error("the finish of a level did not lead on to " + level);
}

/// Each round plays every route, each in a fresh run of the game, all in this one process. The figures are taken
/// after each round, once its runs have ended.
void PlayCampaignRounds(benchmark::State& state) {
    for (auto _ : state) {
        for (int round = 1; round <= state.range(0); ++round) {
            for (const std::string& level : LevelsWithRoutes()) {
                Driver driver(StartAt(level));
                PlayRoute(driver, level);
            }
            state.counters[fmt::format("heap_MiB_{}", round)] = HeapInUseMiB();
            state.counters[fmt::format("rss_MiB_{}", round)] = ResidentMiB();
        }
    }
}

/// One run of the game that goes on from each finished level to the next, as a player does, for as long as the
/// routes lead: some expect the progress with which a level is first reached, and go astray after a different past.
void PlayOnFromLevelToLevel(benchmark::State& state) {
    const std::vector<std::string> levels = LevelsWithRoutes();
    for (auto _ : state) {
        Driver driver(StartAt(levels.front()));
        std::size_t played = 0;
        try {
            for (; played < levels.size(); ++played) {
                if (played > 0) GoOnTo(driver, levels[played]);
                PlayRoute(driver, levels[played]);
                if (played == 0) state.counters["heap_MiB_first"] = HeapInUseMiB();
                state.counters["heap_MiB_last"] = HeapInUseMiB();
                state.counters["rss_MiB_last"] = ResidentMiB();
            }
        } catch (const std::exception&) {
            state.SetLabel(fmt::format("stopped at {}", levels[played]));
        }
        state.counters["levels"] = static_cast<double>(played);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterForEveryRoute("Route", PlayOneRoute);
    benchmark::RegisterBenchmark("CampaignRounds", PlayCampaignRounds)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("OneRunLevelToLevel", PlayOnFromLevelToLevel)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
