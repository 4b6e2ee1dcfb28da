#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Draws the graphics on and below its object over the world, parents first and siblings in order. Disabled, it hides
/// them while they go on running.
///
/// The outermost one covers the screen. It is scaled so that the reference size just fits, and is larger than that
/// along the other axis. A nested one keeps its rectangle, and serves to hide a part.
class UiDrawRoot final : public UiElement {
public:
    static void Describe(Fields<UiDrawRoot>& fields);

    /// The outermost draw root above it, or itself.
    UiDrawRoot& RootDrawRoot();
    const UiDrawRoot& RootDrawRoot() const { return const_cast<UiDrawRoot*>(this)->RootDrawRoot(); }
    /// Pixels per unit of the UI.
    float ScaleFactor() const;
    /// Among outermost roots, a higher one is drawn later.
    int SortingOrder() const { return sortingOrder; }

    /// Does nothing to a nested root.
    void FitToScreen();

private:
    void OnAssembled() override;
    void OnActivate() override;
    void OnParentChanged() override { FitToScreen(); }

    Vec2 referenceSize{1920, 1080};
    int sortingOrder = 0;
};

/// While enabled, lets pointers reach the graphics of the draw root on its object. A nested root needs its own.
class PointerHitTester final : public UiElement {};

}  // namespace engine
