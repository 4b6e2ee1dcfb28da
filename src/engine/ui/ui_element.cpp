/*
 * Gives a component its object's UiRect, which it can use from assembly on, and on activation and
 * deactivation flags both the UI structure and the layout for renewal.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

void UiElement::OnAssembled() {
    rect = Object().GetComponent<UiRect>();
    if (rect) return;
    rect = &Object().AddComponent<UiRect>();
    rect->SetAnchors(Vec2(0), Vec2(1));
    rect->SetSizeDelta(Vec2(0));
}

void UiElement::MarkLayoutDirty() const {
    The<UiLayout>().MarkDirty(Object());
}

void UiElement::MarkChanged() const {
    The<UiSystem>().MarkStructureDirty();
    MarkLayoutDirty();
}

}  // namespace engine
