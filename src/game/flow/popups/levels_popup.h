#pragma once

#include "game/flow/popups/levels_popup_items.h"
#include "game/flow/popups/popup_animated_mediator.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/world/levels/levels_manager.h"

class LevelsPopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<LevelsPopupView>& fields);

    engine::Ref<engine::UiPushButton> CloseButton;
    engine::TemplateOf<ChapterPopupItem> ChapterPopupItemPrefab;
    engine::TemplateOf<LevelsListItem> LevelListPrefab;
    engine::TemplateOf<LevelPopupItem> LevelPopupItemPrefab;
    /// Headers and rows are stacked under it.
    engine::Ref<engine::SceneObject> ContentParent;
};

/// The level map: every level by chapter, open as far as the furthest that was ever loaded.
class LevelsPopupMediator final : public PopupAnimatedMediator<LevelsPopupView> {
private:
    void Init() override;
    void LoadLevels();
    /// Returns the chapter's row.
    engine::SceneObject& AddChapter(int chapter);
    void LoadLevel(int index);

    Tarnvel::Injected<LevelsManager> _levelsManager{this};
    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
};
