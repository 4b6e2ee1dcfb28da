#include "tarnvel/ui/elements/drag_element.h"

#include "engine/assets/fields.h"

void Tarnvel::DragElement::Describe(engine::Fields<DragElement>& fields) {
    fields.Add("_onDragEvent", &DragElement::_onDragEvent);
}
