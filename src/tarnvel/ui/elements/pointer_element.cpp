#include "tarnvel/ui/elements/pointer_element.h"

#include "engine/assets/fields.h"

void Tarnvel::PointerElement::Describe(engine::Fields<PointerElement>& fields) {
    fields.Add("_onPointerChanged", &PointerElement::_onPointerChanged);
    fields.Add("_onPointerEntered", &PointerElement::_onPointerEntered);
}
