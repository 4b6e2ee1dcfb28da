/*
 * Loads an object's size wishes from data fields and lets code change the flexible width, which
 * has the layout redone only if the value differs.
 */
#include "engine/ui/ui_layout_element.h"

#include "engine/assets/fields.h"

namespace engine {

void UiLayoutElement::Describe(Fields<UiLayoutElement>& fields) {
    fields.Add("minSize", &UiLayoutElement::minSize);
    fields.Add("preferredSize", &UiLayoutElement::preferredSize);
    fields.Add("flexible", &UiLayoutElement::flexible);
    fields.Add("ignoreLayout", &UiLayoutElement::ignoreLayout);
}

void UiLayoutElement::SetFlexibleWidth(float share) {
    if (std::exchange(flexible.x, share) != share) MarkLayoutDirty();
}

}  // namespace engine
