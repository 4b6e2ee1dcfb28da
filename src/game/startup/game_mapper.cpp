/*
 * Makes the scene's managers available for injection and ties events to commands. The five
 * managers are objects that the asset refers to, while the characteristic manager and the dialog
 * worker are bound as singletons by type. Each Map method has an Unmap twin that has to be kept in
 * step with it.
 */
#include "game/startup/game_mapper.h"

#include "engine/assets/fields.h"
#include "game/flow/dialog/dialog_worker.h"
#include "game/flow/game_start_command.h"
#include "game/flow/popups/top_notification_command.h"
#include "tarnvel/context/start_events.h"

void GameMapper::Describe(engine::Fields<GameMapper>& fields) {
    fields.Add("_characterManager", &GameMapper::_characterManager).Required();
    fields.Add("_levelsManager", &GameMapper::_levelsManager).Required();
    fields.Add("_backgroundManager", &GameMapper::_backgroundManager).Required();
    fields.Add("_smoothCamera2D", &GameMapper::_smoothCamera2D).Required();
    fields.Add("_skinsManager", &GameMapper::_skinsManager).Required();
}

void GameMapper::MapBindings() {
    Injector->MapObject<CharacterManager>(_characterManager.Get());
    Injector->MapObject<LevelsManager>(_levelsManager.Get());
    Injector->MapObject<BackgroundManager>(_backgroundManager.Get());
    Injector->MapObject<SmoothCamera2D>(_smoothCamera2D.Get());
    Injector->MapObject<SkinsManager>(_skinsManager.Get());
    // No object is passed for these two, unlike the five above.
    Injector->MapSingletonInterfaces<GameCharacteristicManager>();
    Injector->MapSingletonInterfaces<DialogWorker>();
    // The commands come last, so the bindings above are in place before an event can trigger one.
    MapCommands();
}

void GameMapper::UnmapBindings() {
    // Dereferences the managers, so the five references must still be set when this runs.
    Injector->Unmap(*_characterManager);
    Injector->Unmap(*_levelsManager);
    Injector->Unmap(*_backgroundManager);
    Injector->Unmap(*_smoothCamera2D);
    Injector->Unmap(*_skinsManager);
    Injector->Unmap<GameCharacteristicManager>();
    Injector->Unmap<DialogWorker>();
    UnmapCommands();
}

void GameMapper::MapCommands() {
    CommandMap->MapCommand<Tarnvel::SceneStartEvent, GameStartCommand>();
    CommandMap->MapCommand<TopNotificationEvent, TopNotificationCommand>();
}

void GameMapper::UnmapCommands() {
    // Names the event alone; the command bound to it is not repeated.
    CommandMap->UnmapCommand<Tarnvel::SceneStartEvent>();
    CommandMap->UnmapCommand<TopNotificationEvent>();
}
