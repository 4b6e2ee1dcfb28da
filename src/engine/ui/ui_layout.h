#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

/// What an object asks of a layout along one axis. A negative value leaves that to others.
struct UiLayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the space that is left over.
    float flexible = -1;
};

/// A component with a say in its object's size.
class ILayoutInput {
public:
    /// The widths are settled by the time heights are asked for.
    virtual UiLayoutSize LayoutSize(int axis) const = 0;
    /// Whether its values replace those of the object's other components.
    virtual bool OverridesLayout() const { return false; }

protected:
    ~ILayoutInput() = default;
};

/// Redoes the layouts that have changed. Reached as `The<UiLayout>()`.
class UiLayout {
public:
    /// What the object's components ask for together; no value is negative. Where none of them has a preference, the
    /// size that its rectangle has now counts as preferred.
    static UiLayoutSize SizeOf(const UiRect& rect, int axis);

    /// For a change to the object that a group on it or above it, or a fitter, has to answer.
    void MarkDirty(const SceneObject& object);
    /// Brings every layout up to date. The engine does so before it draws; call it to read sizes sooner.
    void Update();

private:
    std::vector<Ref<const SceneObject>> dirty;  // the tops of unbroken chains of groups
    const SceneObject* rebuilding = nullptr;
};

}  // namespace engine
