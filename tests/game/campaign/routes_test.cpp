#include <algorithm>
#include <fstream>

#include "driver/route_folder.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/scene.h"
#include "game/world/levels/levels_manager.h"
#include "support/driver_test.h"
#include "tarnvel/prefs/prefs_manager.h"

using namespace engine;

namespace {

std::vector<std::string> LevelsWithRoutes() {
    return ::LevelsWithRoutes(ProjectPath("tests/routes"));
}

/// All but the prologue and 1-1.
std::vector<std::string> LevelsFromTheSecond() {
    std::vector<std::string> levels = LevelsWithRoutes();
    levels.erase(levels.begin(), levels.begin() + 2);
    return levels;
}

struct RouteCase {
    std::string level;
    int lag;
};

std::size_t PlannedPictures() {
    std::size_t count = 0;
    for (const PictureCache::Page& page : The<PictureCache>().Pages()) count += page.items.size();
    return count;
}

/// Each level's route, played from the menu by player input alone, finishes the level and finds all its secrets; and
/// still does so for a player who reacts six frames late. Nothing that it shows on the way, the finish screen
/// included, has to be rasterised after the level's first frame.
class Routes : public DriverTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(Routes, FinishTheLevelAndFindEverySecret) {
    const std::string path = "tests/routes/" + GetParam().level + ".route";
    std::ifstream route(ProjectPath(path));
    for (std::string line; std::getline(route, line);) {
        ASSERT_FALSE(line.starts_with("hurt")) << "a route plays by player input alone";
    }

    options.level = GetParam().level;
    options.lag = GetParam().lag;
    Start();
    auto& levels = *The<Scene>().Find<LevelsManager>();
    const LevelDef& def = *levels.CurrentLevel()->LevelDef;
    ASSERT_GE(def.SecretsCount(), 1) << "every level hides a secret";
    std::vector<std::string> secretKeys;
    for (const SecretTrigger* secret : def.SecretTriggers()) secretKeys.push_back(def.SecretKey(*secret));
    int finishes = 0;
    for (auto* finished : {&levels.OnLevelFinished, &levels.OnPrologueLevelFinished}) {
        finished->AddListener([&finishes](const LoadedLevel&) { ++finishes; });
    }

    const int generation = The<PictureCache>().Generation();
    const std::size_t pictures = PlannedPictures();

    RunScript(path);

    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(The<PictureCache>().Generation(), generation);
    EXPECT_EQ(PlannedPictures(), pictures);
    for (const std::string& key : secretKeys) EXPECT_TRUE(Tarnvel::PrefsManager::GetUserBool(key, false)) << key;
}

std::vector<RouteCase> AllRoutes() {
    std::vector<RouteCase> cases;
    for (const std::string& level : LevelsWithRoutes()) {
        for (const int lag : {0, 6}) cases.push_back({level, lag});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Routes, testing::ValuesIn(AllRoutes()), [](const auto& info) {
    std::string name = info.param.level + "_lag" + std::to_string(info.param.lag);
    std::ranges::replace(name, '-', '_');
    return name;
});

/// From 1-2 on, a level asks for more than running right and jumping: a player who only does that, for as long as the
/// slowest route takes twice over, finishes none of them.
class HoldingRight : public DriverTest, public testing::WithParamInterface<std::string> {};

TEST_P(HoldingRight, FinishesNoLevel) {
    options.level = GetParam();
    Start();
    int finishes = 0;
    The<Scene>().Find<LevelsManager>()->OnLevelFinished.AddListener([&finishes](const LoadedLevel&) { ++finishes; });
    Run("key down right");
    for (int hop = 0; hop < 280 && finishes == 0; ++hop) {
        Run("key down jump\nwait 0.1\nkey up jump\nwait 0.4");
        if (State()["popups"].dump().find("DialogPopup") != std::string::npos) ErrorOf("tap CloseDialogButton");
    }
    EXPECT_EQ(finishes, 0);
}

INSTANTIATE_TEST_SUITE_P(FromTheSecondLevelOn, HoldingRight, testing::ValuesIn(LevelsFromTheSecond()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
