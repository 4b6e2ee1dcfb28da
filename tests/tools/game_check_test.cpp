/*
 * Checks that CheckContent refuses a small game for one fault at a time. FaultsWith takes a sound
 * set of asset files, swaps the YAML of one, writes them all to the asset folder, restarts the
 * engine and returns the faults found. The test first shows that a harmless change brings no
 * fault, then sends a table of harmful ones down the same path, where each must bring exactly one
 * fault.
 */
#include <map>

#include "authoring/content_check.h"
#include "game/startup/game_config.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// A small game without faults, of which each case changes one file.
class GameCheckTest : public EngineTest {
protected:
    GameCheckTest() : EngineTest(GameConfig()) {}

    // Rewrites the whole set on each call, so what an earlier case changed is back at its sound
    // content before the next check.
    std::vector<std::string> FaultsWith(const std::string& changedPath, const std::string& changedYaml) {
        std::map<std::string, std::string> files = {
            {"Game", "LevelsManager: {MenuLevel: Menu, PrologueLevel: Start, Levels: [Levels/A, Levels/B]}"},
            {"Hero", "use: Slime/Slime"},
            {"Menu", "LevelDef: {_chapter: 0}"},
            {"Start", R"(
LevelDef: {_chapter: 0, _finishListener: Finish, _secretTriggers: [Secret]}
children:
  - {name: SpawnPoint}
  - {name: Finish, OnTrigger2DListener: {}, BoxCollider2D: {}}
  - {name: Secret, SecretTrigger: {}}
  - {name: Spikes, tag: Damage, layer: Ground, BoxCollider2D: {}}
)"},
            {"Levels/A", "{use: Start, _chapter: 1, _levelNumber: 12}"},
            {"Levels/B", "{use: Start, _chapter: 2}"},
            {"Levels/Draft", "use: Start"},
            {"Wardrobe", "{}"},
        };
        // at() throws for a path that is not in the map, so a mistyped case fails instead of
        // adding a file.
        files.at(changedPath) = changedYaml;
        for (const auto& [path, yaml] : files) WriteAsset(path, yaml);
        Restart();
        return CheckContent({assetFolder.Path()}).faults;
    }
};

TEST_F(GameCheckTest, RefusesWhatCannotBePlayed) {
    ASSERT_THAT(FaultsWith("Wardrobe", "SkinsManager: {availableSkins: [Skins/Voruz]}"), testing::IsEmpty());

    // Chapter 11 level 2 and chapter 1 level 12 differ as numbers but both run together to 112 in
    // the secret's key, so the key alone clashes. The row that uses Levels/A does the reverse: it
    // keeps number 1-12 and gives the secret another _id, so the number alone clashes.
    const struct {
        std::string path, yaml, fault;
    } cases[] = {
        {"Levels/Draft", "{}", "no LevelDef"},
        {"Levels/B", "{use: Start, _chapter: 2, _finishListener: ~}", "no _finishListener"},
        {"Levels/B", "{use: Start, _chapter: 2, set: {SpawnPoint: {name: Spawn}}}", "no child named SpawnPoint"},
        {"Levels/B", "{use: Start, _chapter: 2, _secretTriggers: []}", "'Secret' is not listed"},
        {"Levels/Draft", "{use: Start, _secretTriggers: [Secret, Twin], children: [{name: Twin, SecretTrigger: {}}]}",
         "two secrets have the _id 0"},
        {"Levels/B", "{use: Start, _chapter: 11, _levelNumber: 2}", "is stored as Lvl112trigger0 too"},
        {"Levels/B", "{use: Levels/A, set: {Secret: {_id: 1}}}", "'Levels/A' is level 1-12 too"},
        {"Menu", "LevelDef: {_chapter: 2}", "'Levels/B' is level 2-1 too"},
        {"Levels/Draft", "{use: Start, set: {Spikes: {layer: Default}}}", "the hazard 'Spikes' is off"},
        {"Levels/Draft", "{use: Start, set: {Finish: {layer: Ground}}}", "the pickup 'Finish' is on"},
        {"Hero", "{use: Slime/Slime, characterModes: [{}, {CharacterState: Sticky}]}", "no row for Slippery"},
        {"Hero", "{use: Slime/Slime, characterModes: [{springStrength: 14}]}", "at most 13"},
        {"Hero", "{use: Slime/Slime, Gelbrane: {spineStrength: 31}}", "at most 30"},
        {"Wardrobe", "SkinsManager: {}", "list of skins is empty"},
        {"Wardrobe", "SkinsManager: {availableSkins: [Skins/Voruz, Skins/Voruz]}", "repeats"},
        {"Wardrobe", "SkinsManager: {availableSkins: [{_characterName: 'A,B'}]}", "comma"},
    };
    for (const auto& [path, yaml, fault] : cases) {
        // ElementsAre with one matcher also fails on a second fault, so a row must be wrong in one
        // way alone.
        EXPECT_THAT(FaultsWith(path, yaml), ElementsAre(AllOf(HasSubstr(path + ".yaml"), HasSubstr(fault))));
    }
}

}  // namespace
