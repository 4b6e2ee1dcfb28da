/*
 * Sets up the table of characteristics with its dispatcher and injector, so that tests can change
 * values by event and read them back from the table or the prefs. Relaunch restarts the engine and
 * wires a new table and injector, while the dispatcher stays the same object throughout.
 */
#pragma once

#include "engine/prefs/prefs_store.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/startup/game_config.h"
#include "support/engine_test.h"
#include "tarnvel/events/event_dispatcher.h"
#include "tarnvel/injection/injector.h"

/// An injector with a dispatcher and the game's table of characteristics, loaded and listening.
class ProgressTest : public EngineTest {
protected:
    ProgressTest() : EngineTest(GameConfig()) { Wire(); }

    /// Quits, and starts again from what was saved.
    void Relaunch() {
        Restart();
        Wire();
    }
    static engine::PrefsStore& Prefs() { return engine::The<engine::PrefsStore>(); }
    int Coins() const { return table->GetCharacteristicValue<int>(Currency::Coins); }
    void SetCoins(int coins) { dispatcher.DispatchEvent(SetGameCharacteristicEvent(Currency::Coins, coins)); }

    // Declared before the injector, which holds a plain pointer to it, so that it is destroyed
    // after it.
    Tarnvel::EventDispatcher dispatcher;
    std::optional<Tarnvel::Injector> injector;
    std::shared_ptr<GameCharacteristicManager> table;

private:
    // Both objects are mapped before Init, and the saved values are loaded before the table
    // starts. Replacing the injector also drops its hold on the table of the run before.
    void Wire() {
        table = std::make_shared<GameCharacteristicManager>();
        injector.emplace(Tarnvel::Marker::InjectAttribute);
        injector->MapObject<Tarnvel::IEventDispatcher>(&dispatcher);
        injector->MapObject(table);
        injector->Init();
        table->LoadCharacteristics();
        table->Start();
    }
};
