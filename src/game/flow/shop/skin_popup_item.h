/*
 * Declares a tile that shows one skin and passes on clicks. It stores neither the skin nor whether
 * it is unlocked or selected, so the owner must tell it how to look, and must unselect the former
 * tile itself.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/view.h"

/// One skin's tile.
class SkinPopupItem final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<SkinPopupItem>& fields);

    void SetData(std::shared_ptr<engine::Sprite> skinPreview, const std::string& skinName);
    void SetUnlockedState(bool unlocked);
    void AddClickListener(engine::Delegate<> action) { _button->onClick.AddListener(std::move(action)); }
    void RemoveAllClickListeners() { _button->onClick.RemoveAllListeners(); }
    void Select(bool select) { _selectionObject->SetActive(select); }

private:
    engine::Ref<engine::UiImage> _backgroundImage, _skinPreviewImage;
    engine::Ref<engine::TextLabel> _skinName;
    engine::Ref<engine::UiPushButton> _button;
    engine::Color _unlockedColor, _lockedColor;
    engine::Ref<engine::SceneObject> _selectionObject, _lockObject;
};
