#pragma once

#include "game/progress/skins_manager.h"
#include "game/world/character/character_manager.h"
#include "game/world/levels/levels_manager.h"
#include "tarnvel/context/component_mapper.h"

/// Binds the game's managers, and the command that starts the game when its scene does.
class GameMapper final : public Tarnvel::ComponentMapper {
public:
    static void Describe(engine::Fields<GameMapper>& fields);

    void MapBindings() override;
    void UnmapBindings() override;

private:
    void MapCommands();
    void UnmapCommands();

    engine::Ref<CharacterManager> _characterManager;
    engine::Ref<LevelsManager> _levelsManager;
    engine::Ref<BackgroundManager> _backgroundManager;
    engine::Ref<SmoothCamera2D> _smoothCamera2D;
    engine::Ref<SkinsManager> _skinsManager;
};
