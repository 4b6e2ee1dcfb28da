/*
 * Binds the widgets of the level map's items to their named template fields and fills in or locks
 * a level's button. Every field is required, and the setters use the widgets without checking
 * them.
 */
#include "game/flow/popups/levels_popup_items.h"

#include "engine/assets/fields.h"

void ChapterPopupItem::Describe(engine::Fields<ChapterPopupItem>& fields) {
    fields.Add("_chapterLabel", &ChapterPopupItem::_chapterLabel).Required();
}

void LevelPopupItem::Describe(engine::Fields<LevelPopupItem>& fields) {
    fields.Add("_levelNumberText", &LevelPopupItem::_levelNumberText).Required();
    fields.Add("_secretsText", &LevelPopupItem::_secretsText).Required();
    fields.Add("_openLevelButton", &LevelPopupItem::_openLevelButton).Required();
    fields.Add("_secretsBackround", &LevelPopupItem::_secretsBackround).Required();
}

void LevelPopupItem::SetData(const std::string& levelNumber, const std::string& secretsText) {
    _levelNumberText->SetText(levelNumber);
    _secretsText->SetText(secretsText);
}

// Only the background and the button change; the texts stay as SetData left them, and nothing in
// this class reverses the lock.
void LevelPopupItem::Disactivate() {
    _secretsBackround->SetActive(false);
    _openLevelButton->SetInteractable(false);
}
