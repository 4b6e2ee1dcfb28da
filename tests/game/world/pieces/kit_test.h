/*
 * Starts the driven game on a generated stage and puts generated pieces around the slime.
 * PlayAmong writes a level and hands it to Play, which builds a stage with the three managers,
 * wires them through an injector and loads the level. Tests then steer with SetMode, Run and Wait
 * and read the live scene through the static lookups, so Play or PlayAmong has to come first.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/progress/skins_manager.h"
#include "game/world/character/character_manager.h"
#include "game/world/levels/levels_manager.h"
#include "support/driver_test.h"
#include "tarnvel/events/event_dispatcher.h"
#include "tarnvel/injection/injector.h"

/// The shipped slime among the shipped pieces, with the world's managers and none of the screens.
class KitTest : public DriverTest {
protected:
    using Mode = CharacterController::CharacterState;

    /// A level of these children, one a line, on a floor whose top is at y = 0 from x = -30 to 30.
    void PlayAmong(const std::string& children, engine::Vec2 spawn = {0, 1.1f}) {
        std::string yaml = fmt::format(R"(
LevelDef: {{_finishListener: Finish}}
children:
  - {{use: Pieces/SpawnPoint, at: [{}, {}]}}
  - {{use: Pieces/Finish, at: [-29, 0]}}
  - {{use: Terrain/Field, name: Floor, points: [[-30, 0], [30, 0], [30, -9], [-30, -9]]}}
)",
                                       spawn.x, spawn.y);
        // The children are appended after formatting, so they are written with single braces.
        // std::ws drops blank lines and indentation, so every entry gets the same two spaces that
        // the YAML list needs.
        std::istringstream lines(children);
        for (std::string line; std::getline(lines >> std::ws, line);) yaml += "  - " + line + "\n";
        WriteAsset("Level", yaml);
        Play("Level");
    }

    void Play(const std::string& level) {
        // {0} puts the same level in as prologue, as menu and as the only entry of Levels, so
        // index 0 below is that level.
        WriteAsset("Stage", fmt::format(R"(
LevelsManager: {{PrologueLevel: {0}, MenuLevel: {0}, Levels: [{0}]}}
SkinsManager: {{availableSkins: [Skins/Voruz]}}
CharacterManager: {{_characterPrefab: Slime/Slime}}
active: false
children: [{{name: Camera, at: [0, 0, -10], SceneCamera: {{backgroundColor: 9fd8f0}}, SmoothCamera2D: {{}}}}]
)",
                                        level));
        Start("Stage");
        // The stage is written inactive and switched on only after Init, so its components first
        // become active with every mapping in place.
        injector.emplace(Tarnvel::Marker::InjectAttribute);
        injector->MapObject<Tarnvel::IEventDispatcher>(&dispatcher);
        injector->MapObject(std::make_shared<GameCharacteristicManager>());
        injector->MapObject(&ComponentOf<LevelsManager>("Stage"));
        injector->MapObject(&ComponentOf<SkinsManager>("Stage"));
        injector->MapObject(&ComponentOf<CharacterManager>("Stage"));
        injector->MapObject(&ComponentOf<SmoothCamera2D>("Camera"));
        injector->Init();
        ObjectNamed("Stage").SetActive(true);
        Run("wait 0");
        ComponentOf<LevelsManager>("Stage").LoadSingleLevel(0);
    }

    static void SetMode(Mode mode) { ComponentOf<CharacterManager>("Stage").SetCharacterState(mode); }
    void Wait(double seconds) { Run(fmt::format("wait {}", seconds)); }
    /// 0 once it has died.
    float Health() {
        const Json slime = State()["slime"];
        return slime.is_null() ? 0 : slime["health"].get<float>();
    }

    static bool Exists(std::string_view name) { return engine::The<engine::Scene>().FindObject(name); }
    static engine::SceneObject& ObjectNamed(std::string_view name) {
        return *engine::Ref(engine::The<engine::Scene>().FindObject(name));
    }
    static engine::Vec2 PositionOf(std::string_view name) { return ObjectNamed(name).Position(); }
    template <class T>
    static T& ComponentOf(std::string_view name) {
        return *engine::Ref(ObjectNamed(name).GetComponent<T>());
    }

private:
    // Declared before the injector, which is handed its address, so it is destroyed after it.
    Tarnvel::EventDispatcher dispatcher;
    std::optional<Tarnvel::Injector> injector;
};
