#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/view.h"

namespace Tarnvel {

class SelectButtonView : public View {
public:
    static void Describe(engine::Fields<SelectButtonView>& fields);

    void SetLabel(std::string_view text);
    bool Interactable() const { return Button->IsInteractable(); }
    /// While it is not interactable, the label has the button's disabled colour.
    void SetInteractable(bool interactable);

    /// Optional.
    engine::Ref<engine::TextLabel> Label;
    engine::Ref<engine::UiPushButton> Button;

protected:
    void OnAssembled() override;

private:
    engine::Color _defaulfLabelColor;
};

class SelectIconButtonView : public SelectButtonView {
public:
    static void Describe(engine::Fields<SelectIconButtonView>& fields);

    /// Without a sprite, the image stays as it is.
    void SetIcon(std::shared_ptr<engine::Sprite> icon);

    engine::Ref<engine::UiImage> Icon;
    std::vector<std::shared_ptr<engine::Sprite>> Items;
};

}  // namespace Tarnvel
