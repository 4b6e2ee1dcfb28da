#pragma once

#include "tarnvel/states/app_state_screen.h"
#include "tarnvel/ui/i_ui_manager.h"

class FinishScreenMediator;
class GameScreenMediator;
class MenuScreenMediator;
class PreLevelScreenMediator;

/// `GameScreen` is the in-level display, `PreLevel` the title card and `Finish` the level-complete screen.
enum class ScreenID { Menu, GameScreen, PreLevel, Finish };

/// Holds the screens on show, one of each kind at most. Popups are not its concern.
class GameScreen final : public Tarnvel::AppStateScreen {
public:
    /// Creates and shows the screen, unless it is on show already. Only `PreLevel` and `Finish` take data.
    void InitScreen(ScreenID screenID, const std::shared_ptr<Tarnvel::ViewInitData>& viewInitData = {});
    void HideScreen(ScreenID screenID);
    void HideAllScreens();

    static constexpr const char* MENU_SCREEN_ROOT = "MenuScreen/";
    static constexpr const char* GAME_SCREEN_ROOT = "GameScreen/";
    static constexpr const char* PRELEVEL_SCREEN_ROOT = "PreLevelScreen/";
    static constexpr const char* FINISH_SCREEN_ROOT = "FinishScreen/";

private:
    template <class M>
    void Open(std::shared_ptr<M>& slot, const char* root, const std::shared_ptr<Tarnvel::ViewInitData>& data = {});

    Tarnvel::Injected<Tarnvel::IUIManager> UIManager{this};
    std::shared_ptr<GameScreenMediator> _gameScreenMediator;
    std::shared_ptr<MenuScreenMediator> _menuScreeenMediator;
    std::shared_ptr<PreLevelScreenMediator> _preLevelScreenMediator;
    std::shared_ptr<FinishScreenMediator> _finishScreenMediator;
};
