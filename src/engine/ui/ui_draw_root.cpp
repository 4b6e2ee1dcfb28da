/*
 * Fits the outermost draw root to the screen. This is repeated on assembly, activation and a
 * change of parent, since the last can make a nested root the outermost. A nested root takes its
 * scale from the outermost one.
 */
#include "engine/ui/ui_draw_root.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {

void UiDrawRoot::Describe(Fields<UiDrawRoot>& fields) {
    fields.Add("referenceSize", &UiDrawRoot::referenceSize);
    fields.Add("sortingOrder", &UiDrawRoot::sortingOrder);
    fields.Check([](const UiDrawRoot& root) {
        return root.referenceSize.x > 0 && root.referenceSize.y > 0 ? "" : "'referenceSize' must be positive";
    });
}

UiDrawRoot& UiDrawRoot::RootDrawRoot() {
    const SceneObject* parent = Object().Parent();
    UiDrawRoot* outer = parent ? parent->GetComponentInParent<UiDrawRoot>() : nullptr;
    return outer ? outer->RootDrawRoot() : *this;
}

float UiDrawRoot::ScaleFactor() const {
    const Vec2 ratio = The<Screen>().Size() / RootDrawRoot().referenceSize;
    // The smaller ratio lets the whole reference size fit: 1920 by 1080 on a screen of 1920 by
    // 1200 gives 1, and the root becomes 1200 high.
    return std::min(ratio.x, ratio.y);
}

void UiDrawRoot::FitToScreen() {
    if (&RootDrawRoot() != this) return;
    const Vec2 size = The<Screen>().Size() / ScaleFactor();
    OwnRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    OwnRect().SetSizeDelta(size);
    // Offsets the root by its pivot, which puts its minimum corner at the origin.
    Object().SetPosition(size * OwnRect().Pivot());
}

void UiDrawRoot::OnAssembled() {
    UiElement::OnAssembled();
    FitToScreen();
}

void UiDrawRoot::OnActivate() {
    UiElement::OnActivate();
    The<UiSystem>().AddRoot(*this);
    FitToScreen();
}

}  // namespace engine
