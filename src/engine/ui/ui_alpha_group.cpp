/*
 * Describes the group's alpha as a field between 0 and 1.
 */
#include "engine/ui/ui_alpha_group.h"

#include "engine/assets/fields.h"

namespace engine {

void UiAlphaGroup::Describe(Fields<UiAlphaGroup>& fields) {
    fields.Add("alpha", &UiAlphaGroup::alpha).Range(0, 1);
}

}  // namespace engine
