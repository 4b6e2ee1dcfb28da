#include "game/flow/game_screen.h"

#include "game/flow/screens/finish_screen.h"
#include "game/flow/screens/game_screen_mediator.h"
#include "game/flow/screens/menu_screen.h"
#include "game/flow/screens/pre_level_screen.h"

void GameScreen::InitScreen(ScreenID screenID, const std::shared_ptr<Tarnvel::ViewInitData>& viewInitData) {
    std::shared_ptr<Tarnvel::IMediator>& mediator = mediators.at(static_cast<int>(screenID));
    if (mediator) return;
    mediator = Create(screenID);
    if (viewInitData) mediator->SetInitData(viewInitData);
    mediator->Show();
}

void GameScreen::HideScreen(ScreenID screenID) {
    if (const auto mediator = std::exchange(mediators.at(static_cast<int>(screenID)), nullptr)) mediator->Destroy();
}

void GameScreen::HideAllScreens() {
    for (const ScreenID id : {ScreenID::Menu, ScreenID::GameScreen, ScreenID::PreLevel, ScreenID::Finish}) {
        HideScreen(id);
    }
}

std::shared_ptr<Tarnvel::IMediator> GameScreen::Create(ScreenID screenID) const {
    switch (screenID) {
        case ScreenID::Menu:
            return UIManager->CreateUIMediator<MenuScreenMediator>(MENU_SCREEN_ROOT);
        case ScreenID::GameScreen:
            return UIManager->CreateUIMediator<GameScreenMediator>(GAME_SCREEN_ROOT);
        case ScreenID::PreLevel:
            return UIManager->CreateUIMediator<PreLevelScreenMediator>(PRELEVEL_SCREEN_ROOT);
        case ScreenID::Finish:
            break;
    }
    return UIManager->CreateUIMediator<FinishScreenMediator>(FINISH_SCREEN_ROOT);
}
