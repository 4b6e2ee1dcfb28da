/*
 * Binds the authored fields of the select button views and applies text, icon and interactable
 * state to their widgets.
 */
#include "tarnvel/ui/select_buttons/select_button_views.h"

#include "engine/assets/fields.h"

namespace Tarnvel {

void SelectButtonView::Describe(engine::Fields<SelectButtonView>& fields) {
    fields.Add("Label", &SelectButtonView::Label);
    fields.Add("Button", &SelectButtonView::Button).Required();
}

void SelectButtonView::SetLabel(std::string_view text) {
    if (Label) Label->SetText(text);
}

void SelectButtonView::SetInteractable(bool interactable) {
    Button->SetInteractable(interactable);
    if (Label) Label->SetColor(interactable ? _defaulfLabelColor : Button->Colors().disabledColor);
}

void SelectButtonView::OnAssembled() {
    // Remembered once, at assembly. A colour given to the label later is lost when
    // SetInteractable(true) puts this one back.
    if (Label) _defaulfLabelColor = Label->GetColor();
}

void SelectIconButtonView::Describe(engine::Fields<SelectIconButtonView>& fields) {
    // Adds the base view's Label and Button, so the required Button holds here too.
    fields.Include<SelectButtonView>();
    fields.Add("Icon", &SelectIconButtonView::Icon).Required();
    fields.Add("Items", &SelectIconButtonView::Items);
}

void SelectIconButtonView::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    if (icon) Icon->SetSprite(std::move(icon));
}

}  // namespace Tarnvel
