/*
 * Fills one tile of the skin collection: picture, name, and the look of a locked or unlocked skin.
 * It does not look up the skin itself; SkinsPopupMediator passes in each value when it makes the
 * tile.
 */
#include "game/flow/shop/skin_popup_item.h"

#include "engine/assets/fields.h"

void SkinPopupItem::Describe(engine::Fields<SkinPopupItem>& fields) {
    fields.Add("_backgroundImage", &SkinPopupItem::_backgroundImage).Required();
    fields.Add("_skinPreviewImage", &SkinPopupItem::_skinPreviewImage).Required();
    fields.Add("_skinName", &SkinPopupItem::_skinName).Required();
    fields.Add("_button", &SkinPopupItem::_button).Required();
    fields.Add("_unlockedColor", &SkinPopupItem::_unlockedColor);
    fields.Add("_lockedColor", &SkinPopupItem::_lockedColor);
    fields.Add("_selectionObject", &SkinPopupItem::_selectionObject).Required();
    // The one reference not marked Required: SetUnlockedState tests it before use, so a tile may
    // do without it.
    fields.Add("_lockObject", &SkinPopupItem::_lockObject);
}

void SkinPopupItem::SetData(std::shared_ptr<engine::Sprite> skinPreview, const std::string& skinName) {
    _skinPreviewImage->SetSprite(std::move(skinPreview));
    _skinName->SetText(skinName);
}

void SkinPopupItem::SetUnlockedState(bool unlocked) {
    _backgroundImage->SetColor(unlocked ? _unlockedColor : _lockedColor);
    if (_lockObject) _lockObject->SetActive(!unlocked);
}
