#pragma once

#include <array>

#include "tarnvel/states/app_state_screen.h"
#include "tarnvel/ui/i_ui_manager.h"

/// `GameScreen` is the in-level display, `PreLevel` the title card and `Finish` the level-complete screen.
enum class ScreenID { Menu, GameScreen, PreLevel, Finish };

/// Holds the screens on show, one of each kind at most. Popups are not its concern.
class GameScreen final : public Tarnvel::AppStateScreen {
public:
    /// Creates the screen, hands it the data and shows it. Does nothing if it is on show already.
    void InitScreen(ScreenID screenID, const std::shared_ptr<Tarnvel::ViewInitData>& viewInitData = {});
    void HideScreen(ScreenID screenID);
    void HideAllScreens();

private:
    static constexpr const char* MENU_SCREEN_ROOT = "MenuScreen/";
    static constexpr const char* GAME_SCREEN_ROOT = "GameScreen/";
    static constexpr const char* PRELEVEL_SCREEN_ROOT = "PreLevelScreen/";
    static constexpr const char* FINISH_SCREEN_ROOT = "FinishScreen/";

    std::shared_ptr<Tarnvel::IMediator> Create(ScreenID screenID) const;

    Tarnvel::Injected<Tarnvel::IUIManager> UIManager{this};
    std::array<std::shared_ptr<Tarnvel::IMediator>, 4> mediators;  // by ScreenID
};
