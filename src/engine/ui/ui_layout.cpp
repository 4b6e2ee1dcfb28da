/*
 * Collects the objects whose layout is stale and rebuilds them, widths before heights. MarkDirty
 * climbs to the top of a chain of groups, so that changes anywhere in the chain share one entry.
 * Update takes the outermost entry first and for each axis runs Measure over the tree, then Place.
 * The groups use SizeOf to merge what a child's components ask for.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/ui/ui_layout_base.h"
#include "engine/ui/ui_size_fitter.h"

namespace engine {
namespace {

/// Layouts that keep upsetting each other are left for the next frame after this many rebuilds.
constexpr int kMaxRebuilds = 1000;

void Measure(const SceneObject& object, int axis) {
    UiLayoutBase* group = EnabledOn<UiLayoutBase>(&object);
    if (!group) return;
    // Children go first because a group's own input may be built from theirs. The descent ends at
    // an object without an enabled group.
    for (const auto& child : object.Children()) Measure(*child, axis);
    axis == 0 ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
}

void Place(const SceneObject& object, int axis) {
    // The fitter goes before the group, whose placement depends on the rectangle's size.
    if (UiSizeFitter* fitter = EnabledOn<UiSizeFitter>(&object)) fitter->Fit(axis);
    UiLayoutBase* group = EnabledOn<UiLayoutBase>(&object);
    if (!group) return;
    axis == 0 ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    for (const auto& child : object.Children()) Place(*child, axis);
}

}  // namespace

UiLayoutSize UiLayout::SizeOf(const UiRect& rect, int axis) {
    UiLayoutSize asked, overriding;
    for (const auto& component : rect.Object().Components()) {
        const auto* input = dynamic_cast<const ILayoutInput*>(component.get());
        if (!input || !component->IsActiveAndEnabled()) continue;
        const UiLayoutSize size = input->LayoutSize(axis);
        UiLayoutSize& most = input->OverridesLayout() ? overriding : asked;
        most = {std::max(most.min, size.min), std::max(most.preferred, size.preferred),
                std::max(most.flexible, size.flexible)};
    }
    // Replaces value by value: {-1, 80, -1} over {20, 50, 1} gives {20, 80, 1}.
    for (const auto value : {&UiLayoutSize::min, &UiLayoutSize::preferred, &UiLayoutSize::flexible}) {
        if (overriding.*value >= 0) asked.*value = overriding.*value;
    }
    asked.min = std::max(asked.min, 0.0f);
    asked.flexible = std::max(asked.flexible, 0.0f);
    // A rectangle that a layout has stretched must not ask for that size ever after.
    if (asked.preferred < 0 && asked.flexible == 0) asked.preferred = rect.Size()[axis];
    asked.preferred = std::max(asked.preferred, asked.min);
    return asked;
}

void UiLayout::MarkDirty(const SceneObject& object) {
    const SceneObject* top = &object;
    while (EnabledOn<UiLayoutBase>(top->Parent())) top = top->Parent();
    // Marks for the tree being rebuilt are dropped, or its own placements could queue it again
    // without end.
    if (top == rebuilding || !(EnabledOn<UiLayoutBase>(top) || EnabledOn<UiSizeFitter>(top))) return;
    if (std::ranges::find(dirty, top, &Ref<const SceneObject>::Get) == dirty.end()) dirty.emplace_back(top);
}

void UiLayout::Update() {
    // A call from within a rebuild finds `rebuilding` set and returns at once.
    for (int rebuilds = 0; !rebuilding && !dirty.empty() && rebuilds < kMaxRebuilds; ++rebuilds) {
        const auto outermost = std::ranges::min_element(dirty, {}, Depth);
        rebuilding = *outermost;
        // Removed before the passes run, since they may add entries and so invalidate the
        // iterator.
        dirty.erase(outermost);
        for (int axis = 0; axis < 2 && rebuilding; ++axis) {
            Guarded("a layout pass", [&] {
                Measure(*rebuilding, axis);
                Place(*rebuilding, axis);
            });
        }
        rebuilding = nullptr;
    }
}

}  // namespace engine
