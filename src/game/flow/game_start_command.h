#pragma once

#include "game/flow/game_state.h"
#include "tarnvel/events/command.h"

/// Starts the game: the menu is on screen when it returns.
class GameStartCommand final : public Tarnvel::Command {
public:
    void Execute() override { _fsm->SwitchState(std::make_shared<GameState>()); }

private:
    Tarnvel::Injected<Tarnvel::IFsm> _fsm{this};
};
