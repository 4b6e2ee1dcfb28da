/*
 * Builds the level map as the popup initialises. One pass over the levels adds a header and a row
 * the first time a chapter turns up, then puts a button for each level into its chapter's row.
 * Levels up to the stored furthest index get a click listener, which closes the popup and
 * dispatches the event to load that level; the rest are disabled.
 */
#include "game/flow/popups/levels_popup.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "game/flow/flow_events.h"

void LevelsPopupView::Describe(engine::Fields<LevelsPopupView>& fields) {
    fields.Add("CloseButton", &LevelsPopupView::CloseButton).Required();
    fields.Add("ChapterPopupItemPrefab", &LevelsPopupView::ChapterPopupItemPrefab).Required();
    fields.Add("LevelListPrefab", &LevelsPopupView::LevelListPrefab).Required();
    fields.Add("LevelPopupItemPrefab", &LevelsPopupView::LevelPopupItemPrefab).Required();
    fields.Add("ContentParent", &LevelsPopupView::ContentParent).Required();
}

void LevelsPopupMediator::Init() {
    PopupAnimatedMediator::Init();
    AttachButtonListener(View->CloseButton, [this] { Close(); });
    LoadLevels();
}

void LevelsPopupMediator::LoadLevels() {
    const int furthest = _characteristicManager->GetCharacteristicValue<int>(LevelData::MaxPlayedLevel);
    // Keyed by chapter, so levels of one chapter share a row even if another chapter's levels lie
    // between them.
    std::map<int, engine::SceneObject*> rows;
    for (int index = 0; index < _levelsManager->LevelsCount(); ++index) {
        const LevelDef& def = *_levelsManager->GetLevelData(index);
        // A chapter not met before gets a null entry here. Binding by reference lets the next line
        // store the new row in the map itself.
        engine::SceneObject*& row = rows[def.Chapter()];
        if (!row) row = &AddChapter(def.Chapter());

        LevelPopupItem& item = View->LevelPopupItemPrefab.Instantiate(row);
        const std::string number = std::to_string(def.LevelNumber());
        // Both are zero-based positions in the level list, not level numbers: with a furthest of
        // 2, indexes 0 to 2 are open and 3 is locked.
        if (index > furthest) {
            item.SetData(number, "");
            item.Disactivate();
        } else {
            item.SetData(number, fmt::format("SECRETS\n{}/{}", def.GetPassedSecretsCount(false), def.SecretsCount()));
            item.AddClickListener({this, [this, index] { LoadLevel(index); }});
        }
    }
}

engine::SceneObject& LevelsPopupMediator::AddChapter(int chapter) {
    View->ChapterPopupItemPrefab.Instantiate(View->ContentParent).SetData(fmt::format("CHAPTER {}", chapter));
    return View->LevelListPrefab.Instantiate(View->ContentParent).Object();
}

void LevelsPopupMediator::LoadLevel(int index) {
    Close();
    DispatchEvent(LoadLevelEvent(index));
}
