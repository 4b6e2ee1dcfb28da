/*
 * Creates, shows and destroys the four screens, each held in a slot of its own. A filled slot
 * means that the screen is on show, and HideScreen empties it, so the next InitScreen builds a new
 * mediator.
 */
#include "game/flow/game_screen.h"

#include "game/flow/screens/finish_screen.h"
#include "game/flow/screens/game_screen_mediator.h"
#include "game/flow/screens/menu_screen.h"
#include "game/flow/screens/pre_level_screen.h"

namespace {

void Close(const std::shared_ptr<Tarnvel::IMediator>& mediator) {
    // An empty slot is allowed, so hiding a screen that is not on show does nothing.
    if (mediator) mediator->Destroy();
}

}  // namespace

template <class M>
void GameScreen::Open(std::shared_ptr<M>& slot, const char* root, const std::shared_ptr<Tarnvel::ViewInitData>& data) {
    // A screen already on show keeps its data and the new data is dropped; to change it, hide the
    // screen first.
    if (slot) return;
    slot = UIManager->CreateUIMediator<M>(root);
    if (data) slot->SetInitData(data);
    slot->Show();
}

void GameScreen::InitScreen(ScreenID screenID, const std::shared_ptr<Tarnvel::ViewInitData>& viewInitData) {
    switch (screenID) {
        case ScreenID::Menu:
            return Open(_menuScreeenMediator, MENU_SCREEN_ROOT);
        case ScreenID::GameScreen:
            return Open(_gameScreenMediator, GAME_SCREEN_ROOT);
        case ScreenID::PreLevel:
            return Open(_preLevelScreenMediator, PRELEVEL_SCREEN_ROOT, viewInitData);
        case ScreenID::Finish:
            return Open(_finishScreenMediator, FINISH_SCREEN_ROOT, viewInitData);
    }
}

void GameScreen::HideScreen(ScreenID screenID) {
    switch (screenID) {
        case ScreenID::Menu:
            // The slot is emptied before Destroy runs, so code called from there already finds the
            // screen gone.
            return Close(std::exchange(_menuScreeenMediator, nullptr));
        case ScreenID::GameScreen:
            return Close(std::exchange(_gameScreenMediator, nullptr));
        case ScreenID::PreLevel:
            return Close(std::exchange(_preLevelScreenMediator, nullptr));
        case ScreenID::Finish:
            return Close(std::exchange(_finishScreenMediator, nullptr));
    }
}

void GameScreen::HideAllScreens() {
    // A new ScreenID has to be added here as well as to both switches.
    for (const ScreenID id : {ScreenID::Menu, ScreenID::GameScreen, ScreenID::PreLevel, ScreenID::Finish}) {
        HideScreen(id);
    }
}
