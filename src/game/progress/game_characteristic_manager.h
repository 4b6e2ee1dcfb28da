#pragma once

#include "game/progress/game_characteristic_manager_base.h"

// Saved files hold the members' names.

/// The two levels are indexes into the list of levels.
enum class LevelData { LastPlayedLevel, MaxPlayedLevel, PrologueCompleted };
enum class Currency { Exp, Tickets, Coins };

/// The player's progress and currencies: all of them ints, but for `PrologueCompleted`.
class GameCharacteristicManager final : public GameCharacteristicManagerBase {
private:
    void CreateCharacteristics() override {
        AddCharacteristic(LevelData::MaxPlayedLevel, 0);
        AddCharacteristic(LevelData::LastPlayedLevel, 0);
        AddCharacteristic(LevelData::PrologueCompleted, false);
        AddCharacteristic(Currency::Exp, 0);
        AddCharacteristic(Currency::Tickets, 1);
        AddCharacteristic(Currency::Coins, 0);
    }
};
