/*
 * Moves the game between menu, title card, level and finish screen in answer to events and
 * signals. The handlers swap screens through Screen, load and destroy levels through the levels
 * manager, and change stored progress and currency by dispatching events. Moves that come after a
 * delay go through ContinueAfter, which keeps a single pendingStep, so a newer move replaces an
 * older one. Progress has to be loaded before the first level, since the handlers read it to
 * choose what comes next.
 */
#include "game/flow/game_state.h"

#include "engine/core/log_sink.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/screen.h"
#include "game/flow/dialog/dialog_popup.h"
#include "game/flow/play_art.h"
#include "game/flow/popups/top_notification_event.h"
#include "game/flow/screens/finish_screen.h"
#include "game/flow/screens/pre_level_screen.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"
#include "game/world/pieces/coin_trigger.h"
#include "game/world/story/tutorial_trigger.h"
#include "tarnvel/routines/coroutine_extensions.h"
#include "tarnvel/routines/coroutine_manager.h"

using engine::LogSink;
using engine::The;
namespace Waits = Tarnvel::CoroutineExtensions;

namespace {

constexpr int kFrameRate = 60;
constexpr float kTitleCardSeconds = 2;
constexpr float kDeathSeconds = 5;
constexpr float kSecretNoticeSeconds = 4;

std::string SecretNotice(int found, int all) {
    return fmt::format("SECRET FOUND ({}/{})", found, all);
}

void RequestInterstitial() {
    // Without an ad manager the request is dropped.
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
}

}  // namespace

// Calls `visit` with each source and its handler. Registering and unregistering both walk this
// list, so a pair added here is also removed.
template <class Visit>
void GameState::ForEachSubscription(Visit visit) {
    visit(_levelsManager->OnLevelLoaded, &GameState::OnLevelLoaded);
    // The menu level shares the handler, which tells it apart by its definition.
    visit(_levelsManager->OnMenuLevelLoaded, &GameState::OnLevelLoaded);
    visit(_levelsManager->OnLevelFinished, &GameState::OnLevelFinished);
    visit(_levelsManager->OnSecretPassed, &GameState::OnLevelSecretPassed);
    visit(_levelsManager->OnPrologueLevelFinished, &GameState::OnPrologueLevelFinished);
    visit(_characterManager->OnDeath, &GameState::OnCharacterDeath);
    visit(CoinTrigger::OnCoinCollected(), &GameState::OnCoinCollected);
    visit(FinishScreenMediator::ClaimEvent(), &GameState::OnFinishClaimEvent);
    visit(DialogPopupMediator::OnDialogStart(), &GameState::OnDialogStarted);
    visit(DialogPopupMediator::OnDialogClose(), &GameState::OnDialogClosed);
    visit(TutorialTrigger::OnTriggerTutorial(), &GameState::OnTriggerTutorial);
    // The dispatcher is the source of three events, and the handler's parameter says which one is
    // meant.
    visit(*EventDispatcher, &GameState::OnLoadLevelEvent);
    visit(*EventDispatcher, &GameState::OnLoadMenuEvent);
    visit(*EventDispatcher, &GameState::OnRestartLevelEvent);
}

void GameState::RegisterEventHandlers() {
    engine::Screen& display = The<engine::Screen>();
    display.vSyncCount = 0;
    display.targetFrameRate = kFrameRate;
    display.sleepTimeout = engine::SleepTimeout::NeverSleep;
    ForEachSubscription([this](auto& source, auto handler) { source.AddListener(this, handler); });
}

void GameState::UnregisterEventHandlers() {
    // A delayed step must not fire once the state has stopped listening; a restart, for one, would
    // find no handler here.
    CancelPendingStep();
    ForEachSubscription([this](auto& source, auto handler) { source.RemoveListener(this, handler); });
}

void GameState::TransitionInFinished() {
    AppState::TransitionInFinished();
    // Comes before the menu, because OnLevelLoaded and OnLoadLevelEvent read the stored values.
    _characteristicManager->LoadCharacteristics();
    FallInMenu();
}

void GameState::FallInMenu() {
    // A title card or death wait still running would otherwise pull the player out of the menu.
    CancelPendingStep();
    Screen->HideAllScreens();
    Screen->InitScreen(ScreenID::Menu);
    _levelsManager->DestroyCurrentLevel();
    _levelsManager->LoadMenuLevel();
}

void GameState::OnLoadLevelEvent(const LoadLevelEvent& event) {
    if (!_characteristicManager->GetCharacteristicValue<bool>(LevelData::PrologueCompleted)) {
        return ShowTitleCard(*_levelsManager->PrologueLevelDef(), "", " PROLOGUE",
                             [this] { _levelsManager->LoadPrologueLevel(); });
    }
    int index = event.Index;
    // Reached after the last level: if ten levels run from 0 to 9, claiming the reward of level 9
    // asks for 10, and play starts again at 0.
    if (!_levelsManager->IsThereLevelOnIndex(index)) {
        index = 0;
        EventDispatcher->DispatchEvent(SetGameCharacteristicEvent(LevelData::LastPlayedLevel, 0));
    }
    // Restarting and claiming both go on from this value, so it has to name the level about to be
    // shown.
    EventDispatcher->DispatchEvent(SetGameCharacteristicEvent(LevelData::LastPlayedLevel, index));
    const LevelDef* def = _levelsManager->GetLevelData(index);
    if (!def) return LogSink::Error("There is no level to play");
    ShowTitleCard(*def, std::to_string(def->Chapter()), std::to_string(def->LevelNumber()),
                  [this, index] { _levelsManager->LoadSingleLevel(index); });
}

void GameState::ShowTitleCard(const LevelDef& def, std::string chapter, std::string levelNumber,
                              std::function<void()> load) {
    // The camera size and background of the coming level are in place while the card is up;
    // OnLevelLoaded sets them again.
    _smoothCamera->SetOrtographicSize(def.CameraOrthoSize());
    _backgroundManager->SetBackground(def.BackgroundType());
    _levelsManager->DestroyCurrentLevel();
    // Has to come before InitScreen, which ignores a card already on show. A second request would
    // otherwise keep the text of the first.
    Screen->HideAllScreens();
    Screen->InitScreen(ScreenID::PreLevel,
                       std::make_shared<PreLevelScreenMediator::InitData>(std::move(chapter), std::move(levelNumber)));

    // Another request within the two seconds replaces this step, so only the level asked for last
    // is loaded.
    ContinueAfter(kTitleCardSeconds, [this, load = std::move(load)] {
        Screen->InitScreen(ScreenID::GameScreen);
        load();
        // The card stays one frame longer than the load, so the player does not see the level
        // being set up.
        Tarnvel::CoroutineManager::Instance()->RunCoroutine(
            Waits::WaitForTheNextFrameAndDo({this, [this] { Screen->HideScreen(ScreenID::PreLevel); }}));
    });
}

void GameState::OnRestartLevelEvent(const RestartLevelEvent&) {
    // Goes through the usual load event, so a restart before the prologue is finished plays the
    // prologue.
    EventDispatcher->DispatchEvent(LoadLevelEvent(Stored(LevelData::LastPlayedLevel)));
    RequestInterstitial();
}

void GameState::OnLevelLoaded(const LoadedLevel& level) {
    const LevelDef& def = *level.LevelDef;
    _smoothCamera->SetOrtographicSize(def.CameraOrthoSize());
    _smoothCamera->Object().SetPosition(def.CameraPosition());
    _smoothCamera->SetRestrictBorders(def.CameraRestictionBorder());
    _backgroundManager->SetBackground(def.BackgroundType());

    // Only levels for play are prepared, and the menu level is known by its address. The notice is
    // the one for all secrets found, such as "SECRET FOUND (3/3)".
    if (&def != _levelsManager->MenuLevel.Get() && level.LevelObject)
        PrepareArtOfPlay(*level.LevelObject, *_uiManager, *_viewSettings,
                         SecretNotice(def.SecretsCount(), def.SecretsCount()));

    const int index = _levelsManager->GetLevelIndex(def);
    // The stored maximum only rises here: loading level 2 with 5 stored leaves 5. An index of -1
    // is no place in the level order and is skipped.
    if (index != -1 && Stored(LevelData::MaxPlayedLevel) < index) {
        EventDispatcher->DispatchEvent(SetGameCharacteristicEvent(LevelData::MaxPlayedLevel, index));
    }
}

void GameState::OnLevelFinished(const LoadedLevel& level) {
    LogSink::Info("On level finished");
    // A death just before the finish may have left a restart pending, which would take the player
    // off the finish screen.
    CancelPendingStep();
    const LevelDef& def = *level.LevelDef;
    const auto data = std::make_shared<FinishScreenMediator::FinishScreenData>();
    data->LevelChapter = def.Chapter();
    data->LevelNumber = def.LevelNumber();
    data->CollectedSecrets = def.GetPassedSecretsCount(true);
    data->AllSecrets = def.SecretsCount();
    data->XP = def.XPReward();
    data->Coins = def.CoinsReward();
    data->Tickets = def.TicketsReward();

    // The rewards are credited as the level ends, not at the claim; OnFinishClaimEvent adds no
    // currency.
    Add(Currency::Exp, data->XP);
    Add(Currency::Coins, data->Coins);
    Add(Currency::Tickets, data->Tickets);
    Screen->HideAllScreens();
    Screen->InitScreen(ScreenID::Finish, data);
    AnalyticsInit::Report(fmt::format("LevelFinished_{}_{}", def.Chapter(), def.LevelNumber()));
}

void GameState::OnPrologueLevelFinished(const LoadedLevel&) {
    // Has to come before the load event, or OnLoadLevelEvent would show the prologue again.
    EventDispatcher->DispatchEvent(SetGameCharacteristicEvent(LevelData::PrologueCompleted, true));
    EventDispatcher->DispatchEvent(LoadLevelEvent(0));
    AnalyticsInit::Report("PrologueFinished");
}

void GameState::OnFinishClaimEvent() {
    const LoadedLevel* level = _levelsManager->CurrentLevel();
    if (!level) return;
    if (level->Finished) {
        // After level 2 this asks for level 3. The sum is read back on the next line, so the add
        // event must have been handled by the time the dispatch returns.
        Add(LevelData::LastPlayedLevel, 1);
        EventDispatcher->DispatchEvent(LoadLevelEvent(Stored(LevelData::LastPlayedLevel)));
    }
    RequestInterstitial();
}

void GameState::OnCharacterDeath() {
    // A death in the menu level or after the finish must not start a restart.
    if (!IsLevelInPlay()) return;
    LogSink::Info("Character death");
    Screen->HideAllScreens();
    ContinueAfter(kDeathSeconds, [this] {
        LogSink::Info("Restart level");
        EventDispatcher->DispatchEvent(RestartLevelEvent());
    });
}

bool GameState::IsLevelInPlay() const {
    const LoadedLevel* level = _levelsManager->CurrentLevel();
    return level && !level->Finished && level->LevelDef != _levelsManager->MenuLevel.Get();
}

void GameState::OnLevelSecretPassed(int) {
    const LoadedLevel* level = _levelsManager->CurrentLevel();
    if (!level) return;
    const LevelDef& def = *level->LevelDef;
    EventDispatcher->DispatchEvent(
        TopNotificationEvent(SecretNotice(def.GetPassedSecretsCount(true), def.SecretsCount()), kSecretNoticeSeconds));
}

void GameState::OnCoinCollected() {
    Add(Currency::Coins, 1);
}

void GameState::OnDialogStarted() {
    The<engine::PhysicsWorld2D>().SetAutoStepping(false);
}

void GameState::OnDialogClosed() {
    // One dialog may announce its close twice. This sets a state and does not count, so the second
    // time changes nothing.
    The<engine::PhysicsWorld2D>().SetAutoStepping(true);
}

void GameState::OnTriggerTutorial(const std::string& tutorialName) {
    LogSink::Info("Tutorial Loaded: {}", tutorialName);
    AnalyticsInit::Report("StartTutorial_" + tutorialName);
}

void GameState::ContinueAfter(float realSeconds, std::function<void()> next) {
    // Without this the earlier routine would run on with its handle overwritten, and nothing could
    // stop it.
    CancelPendingStep();
    pendingStep = Tarnvel::CoroutineManager::Instance()->RunCoroutine(
        Waits::WaitForTimeAndDoAction(realSeconds, {this, std::move(next)}));
}

void GameState::CancelPendingStep() {
    // Also reached with no step pending, and from inside the pending step itself: the death step
    // dispatches a restart, which leads here through ShowTitleCard.
    Waits::Stop(pendingStep);
}

int GameState::Stored(LevelData key) const {
    return _characteristicManager->GetCharacteristicValue<int>(key);
}

void GameState::Add(const CharacteristicKey& key, int amount) {
    // Changes go out as events, while Stored reads the manager directly.
    EventDispatcher->DispatchEvent(AddGameCharacteristicValueEvent(key, CharacteristicKind::Int, amount));
}
