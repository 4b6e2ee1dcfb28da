#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Base of the components that work on their object's UiRect. An object without one gets one that fills its parent.
/// A subclass that overrides one of these hooks calls the base's first.
class UiElement : public SceneComponent {
public:
    /// Not for the components of a template.
    UiRect& OwnRect() const { return *rect; }

protected:
    void OnAssembled() override;
    void OnActivate() override { MarkChanged(); }
    void OnDeactivate() override { MarkChanged(); }

    /// Has the layout that this object takes part in redone before the next draw.
    void MarkLayoutDirty() const;

private:
    void MarkChanged() const;

    Ref<UiRect> rect;
};

/// The object's T, if there is an object and its T is active and enabled.
template <class T>
T* EnabledOn(const SceneObject* object) {
    T* component = object ? object->GetComponent<T>() : nullptr;
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace engine
