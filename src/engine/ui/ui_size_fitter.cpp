/*
 * Sets the rectangle's length along each enabled axis to the preferred size that UiLayout finds
 * for it, leaving the anchors alone.
 */
#include "engine/ui/ui_size_fitter.h"

#include "engine/assets/fields.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void UiSizeFitter::Describe(Fields<UiSizeFitter>& fields) {
    fields.Add("fitWidth", &UiSizeFitter::fitWidth);
    fields.Add("fitHeight", &UiSizeFitter::fitHeight);
}

void UiSizeFitter::Fit(int axis) {
    if (axis == 0 ? fitWidth : fitHeight) OwnRect().SetSize(axis, UiLayout::SizeOf(OwnRect(), axis).preferred);
}

}  // namespace engine
