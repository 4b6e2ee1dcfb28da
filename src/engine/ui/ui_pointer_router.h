#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

/// Turns the input's pointer events into the callbacks of ui_pointer.h. Reached as `The<UiPointerRouter>()`.
class UiPointerRouter {
public:
    /// Delivers this frame's events.
    void Update();

    /// The object whose receivers a press at that screen point would reach, if any.
    static SceneObject* PressTargetAt(Vec2 screenPoint);
    /// The object that took the latest press, if any.
    SceneObject* Focus() const { return focus; }
    void ClearFocus() { focus = nullptr; }

private:
    struct Pointer {
        UiPointerData data;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool dragging = false;
        /// The graphic's object, then its ancestors.
        std::vector<Ref<SceneObject>> hovered;
    };

    void Handle(const PointerEvent& event);
    void Press(Pointer& pointer, SceneObject* hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, SceneObject* hit);
    void Hover(Pointer& pointer, SceneObject* hit);

    std::vector<Pointer> pointers;
    Ref<SceneObject> focus;
};

}  // namespace engine
