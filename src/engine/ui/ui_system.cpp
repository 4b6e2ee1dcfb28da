/*
 * Flattens the active hierarchy below the draw roots into `entries`, in drawing order, and keeps
 * the alpha, clip and scale that entries share in `scopes`. Draw goes through the entries forwards
 * and GraphicAt backwards, so that what is drawn last is hit first. Both start with Refresh, which
 * rebuilds the lists only if the structure is dirty but recomputes the scopes each time, so a fade
 * or a moving clip needs no rebuild.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void UiSystem::Layout() {
    // The roots are refitted only when the screen size has changed, and before the layout update,
    // so that it works with the new sizes.
    if (std::exchange(fittedScreen, The<Screen>().Size()) != The<Screen>().Size()) {
        for (UiDrawRoot* root : roots) {
            if (root) root->FitToScreen();
        }
    }
    The<UiLayout>().Update();
}

void UiSystem::Draw(DrawList& list) {
    Refresh();
    WarmUp();
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        if (scope.alpha <= 0 || (scope.clipped && !Shows(entry))) continue;
        if (scope.clipped) list.PushClip(scope.clip);
        Guarded("drawing a graphic", [&] { entry.graphic->Draw(list, scope.pixelsPerUnit, scope.alpha); });
        if (scope.clipped) list.PopClip();
    }
}

UiGraphic* UiSystem::GraphicAt(Vec2 screenPoint) {
    Refresh();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Scope& scope = scopes[entry->scope];
        // Alpha plays no part here: a graphic that is faded out can still take the pointer.
        if (!entry->hitTested || !entry->graphic->takesPointer || !scope.clip.Contains(screenPoint)) continue;
        const UiRect& rect = entry->graphic->OwnRect();
        // The test is made in the rectangle's own space, so a rotated one is hit by its real shape
        // and not by its upright bounds.
        const std::optional<Vec2> point = rect.WorldToLocal(screenPoint / scope.pixelsPerUnit);
        if (point && rect.LocalRect().Contains(*point) && !rect.Object().IsDoomed()) return entry->graphic;
    }
    return nullptr;
}

std::vector<UiGraphic*> UiSystem::VisibleGraphics() {
    Refresh();
    std::vector<UiGraphic*> visible;
    for (const Entry& entry : entries) {
        // The graphic's own alpha and that of its scope are multiplied, so either one at zero
        // hides it.
        if (scopes[entry.scope].alpha * entry.graphic->GetColor().a > 0 && Shows(entry))
            visible.push_back(entry.graphic);
    }
    return visible;
}

void UiSystem::Warm(UiGraphic& graphic) {
    cold.emplace_back(&graphic);
}

void UiSystem::WarmUp() {
    for (UiGraphic* graphic : cold) {
        // A graphic that is gone or has no draw root by now is dropped unwarmed, as the list is
        // cleared either way.
        const UiDrawRoot* root = graphic ? graphic->DrawRoot() : nullptr;
        if (root) Guarded("warming a graphic", [&] { graphic->Warm(root->RootDrawRoot().ScaleFactor()); });
    }
    cold.clear();
}

void UiSystem::AddRoot(UiDrawRoot& root) {
    if (std::ranges::count(roots, &root, &Ref<UiDrawRoot>::Get) > 0) return;
    // Empty references must go first, because the search below reads the sorting order of the
    // roots.
    std::erase(roots, nullptr);
    // The upper bound puts a root behind those of equal order, so ties are drawn in the order they
    // were added.
    roots.emplace(std::ranges::upper_bound(roots, root.SortingOrder(), {}, &UiDrawRoot::SortingOrder), &root);
}

bool UiSystem::Shows(const Entry& entry) const {
    const Scope& scope = scopes[entry.scope];
    return scope.clip.Overlaps(entry.graphic->OwnRect().Bounds(scope.pixelsPerUnit));
}

void UiSystem::Refresh() {
    if (std::exchange(structureDirty, false)) CollectRoots();
    // A scope is always added after its parent, so one forward pass finds the outer values already
    // computed.
    for (Scope& scope : scopes) {
        if (scope.root) {
            scope.pixelsPerUnit = scope.root->ScaleFactor();
            scope.clip = {Vec2(0), The<Screen>().Size()};
            continue;
        }
        const Scope& outer = scopes[scope.parent];
        scope.pixelsPerUnit = outer.pixelsPerUnit;
        // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
        scope.alpha = outer.alpha * (scope.group ? scope.group->Alpha() : 1);
        scope.clip = outer.clip;
        scope.clipped = outer.clipped || scope.window;
        if (!scope.window) continue;
        const Rect window = scope.window->Bounds(scope.pixelsPerUnit);
        // The intersection with the outer clip, so a nested window can only narrow what shows.
        scope.clip = {glm::max(outer.clip.min, window.min), glm::min(outer.clip.max, window.max)};
    }
}

void UiSystem::CollectRoots() {
    // Entries and scopes hold plain pointers, so whatever removes a graphic, group, clip or root
    // must mark the structure dirty before the next Refresh.
    scopes.clear();
    entries.clear();
    for (const UiDrawRoot* root : roots) {
        // A nested root is reached by the walk from its outermost root; starting from it as well
        // would list its graphics twice.
        if (!root || &root->RootDrawRoot() != root) continue;
        scopes.push_back({.root = root});
        Collect(root->Object(), static_cast<int>(scopes.size()) - 1, false);
    }
}

// Scopes are passed by index because the walk appends to the vector, which may move its elements.
void UiSystem::Collect(const SceneObject& object, int scope, bool hitTested) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto* root = object.GetComponent<UiDrawRoot>()) {
        if (!root->IsEnabled()) return;
        // A nested root decides afresh for its subtree and does not inherit the setting from
        // outside.
        hitTested = EnabledOn<PointerHitTester>(&object) != nullptr;
    }
    const auto* group = EnabledOn<UiAlphaGroup>(&object);
    const auto* clip = EnabledOn<UiClip>(&object);
    if (group || clip) {
        scopes.push_back({.parent = scope, .group = group, .window = clip ? &clip->OwnRect() : nullptr});
        scope = static_cast<int>(scopes.size()) - 1;
    }
    // An object's own graphics come before its children, so the children are drawn on top. They
    // already use the scope opened above, so its group and clip apply to them too.
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<UiGraphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) entries.push_back({graphic, scope, hitTested});
    }
    for (const auto& child : object.Children()) Collect(*child, scope, hitTested);
}

}  // namespace engine
