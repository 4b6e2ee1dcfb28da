/*
 * Plays small made-up levels through the game's managers and checks loading, finishing, secrets,
 * skins, damage and backgrounds. Launch spawns the managers, maps them in the injector and
 * subscribes to their events, which end up as text in one list. A level is then loaded, which
 * brings the slime, and FallThrough lets it touch one zone at a time. The levels have no ground,
 * so the slime keeps falling and a zone has to be brought to it.
 */
#include "engine/render/mesh_renderer.h"
#include "game/progress/progress_test.h"
#include "game/progress/skins_manager.h"
#include "game/world/character/character_manager.h"
#include "game/world/levels/levels_manager.h"

using namespace engine;
using testing::ElementsAre;
using State = CharacterController::CharacterState;

namespace {

/// The managers of the game's scene with the real slime, and levels in which it falls through whatever is put below.
class LevelsTest : public ProgressTest {
protected:
    LevelsTest() {
        WriteAsset("Sparkle", "{}");
        WriteAsset("Zone", "BoxCollider2D: {isTrigger: true, size: [4, 1]}");
        // One and Two are variants of this template, so their zones carry the same names. The
        // spawn point's z of 7 is there to show that the slime does not take it over.
        WriteAsset("Base", R"(
LevelDef: {_chapter: 0, _finishListener: Finish, _secretTriggers: [First, Second]}
children:
  - {name: SpawnPoint, at: [3, 2, 7]}
  - {name: Finish, use: Zone, at: [50, 0], OnTrigger2DListener: {}}
  - {name: First, use: Zone, at: [60, 0], SecretTrigger: {_id: 1, _particle: Sparkle}}
  - {name: Second, use: Zone, at: [70, 0], SecretTrigger: {_id: 2, _particle: Sparkle}}
  - {name: Key, use: Zone, at: [80, 0], ClaimKeyCommand: {}}
)");
        WriteAsset("One", "{use: Base, LevelDef: {_chapter: 1, _levelNumber: 12}}");
        WriteAsset("Two", "{use: Base, LevelDef: {_chapter: 2}}");
        Launch();
    }

    // Also called after Relaunch, when the earlier managers can no longer be used: it points the
    // fixture at new ones and subscribes again. The list of what was heard is kept across that.
    void Launch() {
        const SceneObject& managers = Spawn(R"(
LevelsManager: {PrologueLevel: Base, MenuLevel: Base, Levels: [One, Two, One]}
SkinsManager: {availableSkins: [Skins/Voruz, Skins/Berry]}
CharacterManager: {_characterPrefab: Slime/Slime, StartCharacterState: Slippery}
children: [{name: Camera, SceneCamera: {}, SmoothCamera2D: {}}]
)");
        injector->MapObject(levels = managers.GetComponent<LevelsManager>());
        injector->MapObject(skins = managers.GetComponent<SkinsManager>());
        injector->MapObject(&ComponentOf<SmoothCamera2D>("Camera"));
        injector->MapObject(characters = managers.GetComponent<CharacterManager>());
        levels->OnLevelFinished.AddListener([this](const LoadedLevel&) { heard.push_back("finished"); });
        levels->OnSecretPassed.AddListener([this](int id) {
            // The second number counts the secrets passed so far, not those in the level. It
            // already includes the one being reported, so the first find reads "of 1".
            heard.push_back(fmt::format("secret {} of {}", id, Level().GetPassedSecretsCount(true)));
        });
        RunFrames();
    }

    const LevelDef& Level() const { return *levels->CurrentLevel()->LevelDef; }
    static CharacterController* Slime() { return The<Scene>().Find<CharacterController>(); }

    void FallThrough(std::string_view name) {
        // The zone goes 2 units below wherever the slime is now, so the calls can follow one
        // another in any order.
        ObjectNamed(name).SetPosition(Vec2(Slime()->Object().Position()) - Vec2(0, 2));
        RunSeconds(0.75);
    }

    LevelsManager* levels = nullptr;
    SkinsManager* skins = nullptr;
    CharacterManager* characters = nullptr;
    std::vector<std::string> heard;
};

TEST_F(LevelsTest, TheCatalogueAnswersFromItsTemplates) {
    // The catalogue holds indices 0 to 2, so these lie just outside either end. They give an empty
    // answer and load nothing.
    for (const int index : {-1, 3}) {
        EXPECT_FALSE(levels->GetLevelData(index));
        levels->LoadSingleLevel(index);
        EXPECT_FALSE(levels->CurrentLevel());
    }
    EXPECT_EQ(levels->GetLevelIndex(*levels->GetLevelData(1)), 1);
    // Entries 0 and 2 are the same asset, so a lookup by definition gives the first of them. The
    // prologue is not in the list and gives -1.
    EXPECT_EQ(levels->GetLevelIndex(*levels->GetLevelData(2)), 0);
    EXPECT_EQ(levels->GetLevelIndex(*levels->PrologueLevelDef()), -1);

    levels->LoadMenuLevel();
    // The current level refers to the definition in the asset itself, not to a copy in the scene.
    EXPECT_EQ(&Level(), levels->MenuLevel.Get());
    EXPECT_FALSE(Slime());
}

TEST_F(LevelsTest, TheFinishIsReportedOnceForAllSegmentsAndAKeyVanishes) {
    levels->LoadSingleLevel(0);
    FallThrough("Key");
    EXPECT_FALSE(The<Scene>().FindObject("Key"));
    FallThrough("Finish");
    // The slime's body has several colliders that pass through the zone, yet one report is due.
    // The key adds nothing to the list.
    EXPECT_THAT(heard, ElementsAre("finished"));
    EXPECT_TRUE(levels->CurrentLevel()->Finished);
}

TEST_F(LevelsTest, ASecretIsFoundOnceAndForEver) {
    levels->LoadSingleLevel(0);
    FallThrough("Second");
    // The key is spelled out, so a change in how it is built fails here; progress stored under the
    // old key would no longer be found.
    EXPECT_EQ(Prefs().GetInt("00Lvl112trigger2"), 1);
    EXPECT_TRUE(The<Scene>().FindObject("Sparkle"));

    Relaunch();
    Launch();
    // No level has been loaded since the relaunch, so this count can only come from what was
    // stored.
    EXPECT_EQ(levels->GetLevelData(0)->GetPassedSecretsCount(false), 1);
    levels->LoadSingleLevel(0);
    FallThrough("Second");
    FallThrough("First");
    // The first entry dates from before the relaunch. Touching Second again adds nothing, and
    // First then counts as the second secret.
    EXPECT_THAT(heard, ElementsAre("secret 2 of 1", "secret 1 of 2"));
}

TEST_F(LevelsTest, ThePrologueStoresSecretsQuietlyAndMayBeDestroyedByItsOwnFinish) {
    levels->OnPrologueLevelFinished.AddListener([this](const LoadedLevel& prologue) {
        // The level is destroyed inside its own report and read afterwards, so the LoadedLevel
        // passed in must outlive the call.
        levels->DestroyCurrentLevel();
        heard.push_back(prologue.Finished ? "prologue" : "unfinished");
    });
    levels->LoadPrologueLevel();
    FallThrough("First");
    FallThrough("Finish");
    // The secret was stored, as the count below shows, but no "secret" entry may appear for it.
    EXPECT_THAT(heard, ElementsAre("prologue"));
    EXPECT_EQ(levels->PrologueLevelDef()->GetPassedSecretsCount(false), 1);
    EXPECT_FALSE(Slime());
}

TEST_F(LevelsTest, ALevelThatIsNoLongerCurrentIsNotHeard) {
    levels->LoadSingleLevel(0);
    levels->LoadSingleLevel(1);
    EXPECT_EQ(The<Scene>().FindAll<CharacterController>().size(), 1u);
    // Both levels have a First and a Finish. The ones moved must be those of level 0, since the
    // zones of the current level would be heard.
    FallThrough("First");
    FallThrough("Finish");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(levels->CurrentLevel()->Finished);
}

TEST_F(LevelsTest, EachLevelGetsASlimeThatTheManagerSpeaksFor) {
    characters->OnTakeDamage.AddListener(
        [this](float now, float full) { heard.push_back(fmt::format("{}/{}", now, full)); });
    characters->OnDeath.AddListener([this] { heard.push_back("died"); });
    characters->SetCharacterState(State::Sticky);
    // With no slime to change, the request for Sticky is dropped and the configured start state
    // stands.
    EXPECT_EQ(characters->CurrentCharacterState(), State::Slippery);

    levels->LoadSingleLevel(0);
    EXPECT_EQ(Slime()->Object().Position(), Vec3(3, 2, 0));
    EXPECT_EQ(Slime()->CurrentCharacterState(), State::Slippery);
    EXPECT_EQ(ComponentOf<SmoothCamera2D>("Camera").GetTarget(), &Slime()->Object());
    RunFrames();

    characters->SetCharacterState(State::Sticky);
    SetCoins(150);
    // Berry is the one skin still locked, so the draw is certain, and a slime that is Sticky at
    // that moment must show the skin's sticky picture.
    skins->TryUnlockRandomSkin();
    EXPECT_EQ(Slime()->Object().GetComponent<MeshRenderer>()->material->mainTexture,
              skins->AvailableSkins()[1]->StickyCharacter());

    Slime()->TakeDamage({}, 25);
    Slime()->TakeDamage({}, 75);
    RunFrames();
    // 25 and then 75 use up the full 100, and death is reported once, after the last damage.
    EXPECT_THAT(heard, ElementsAre("75/100", "0/100", "died"));
    EXPECT_EQ(characters->CurrentCharacterState(), State::Sticky);

    // The second load comes while the slime of the first is still waiting for the end of the frame.
    for (const int index : {0, 1}) {
        levels->DestroyCurrentLevel();
        levels->LoadSingleLevel(index);
    }
    RunFrames();
    ASSERT_TRUE(Slime());
    // The new slime begins in the start state again; the Sticky of the one before is not carried
    // over.
    EXPECT_EQ(characters->CurrentCharacterState(), State::Slippery);
}

TEST_F(LevelsTest, AllBackgroundsOfOneTypeShow) {
    const SceneObject& sky = Spawn(R"(
BackgroundManager:
  _backgrounds:
    - {BackgroundObject: A, BackgroundType: Forest}
    - {BackgroundObject: B, BackgroundType: Cave}
    - {BackgroundObject: C, BackgroundType: Forest}
children: [{name: A, active: false}, {name: B}, {name: C, active: false}]
)");
    // A and C begin hidden and B visible, so the call has to change all three.
    sky.GetComponent<BackgroundManager>()->SetBackground(BackgroundType::Forest);
    EXPECT_TRUE(sky.Child(0).IsActiveSelf() && !sky.Child(1).IsActiveSelf() && sky.Child(2).IsActiveSelf());
}

}  // namespace
