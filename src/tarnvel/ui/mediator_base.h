#pragma once

#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/injection/injectable.h"
#include "tarnvel/ui/elements/drag_state_type.h"
#include "tarnvel/ui/i_ui_manager.h"

namespace engine {
class PointerHitTester;
class UiDrawRoot;
class UiPushButton;
class UiSlider;
class UiTextInput;
class UiToggle;
}  // namespace engine

namespace Tarnvel {

class DragElement;
class PointerElement;

/// All of Mediator<T> that does not depend on T.
///
/// Its view object co-owns it, so it may be dropped inside its own handlers and can finish a closing animation on its
/// own. Work that may outlast the view is tied to it: `{this, [this] { ... }}`.
class MediatorBase : public engine::Tracked,
                     public Injectable,
                     public virtual IMediator,
                     public std::enable_shared_from_this<MediatorBase> {
public:
    ~MediatorBase() override;

    void RegisterView(engine::SceneObject& ui) override;
    void SetInitData(const std::shared_ptr<ViewInitData>& /*data*/) override {}
    void SetActive(bool value) override;
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    /// An override undoes the subscriptions of its Init, and calls this one.
    void Destroy() override { StartCloseAnimation(); }

    engine::SceneObject* UIgo() const final { return viewObject; }
    bool ActiveInHierarchy() const final { return viewObject && viewObject->IsActiveInHierarchy(); }

    /// From now on, hiding stops only the view's drawing and pointer input, and its components run on.
    void EnableHidingByCanvas(bool addRaycaster);

protected:
    MediatorBase();

    /// Wires the widgets and subscribes. An override calls the base first.
    virtual void Init() { inited = true; }
    virtual void StartInitAnimation() {}
    /// An override calls OnCloseAnimationComplete when its animation ends.
    virtual void StartCloseAnimation() { OnCloseAnimationComplete(); }
    /// Takes the attached listeners off and destroys the view object, once.
    void OnCloseAnimationComplete();

    /// The bound view, for a class that knows only a base of its type.
    template <class T>
    engine::Ref<T> ViewAs() const {
        return dynamic_cast<T*>(view.Get());
    }

    template <class Base = void, class Event>
    void DispatchEvent(Event e) {
        EventDispatcher->DispatchEvent<Base>(std::move(e));
    }

    // Each replaces all run-time listeners of the widget's event. The action is never called once this mediator has
    // gone, so it may capture `this`.
    void AttachButtonListener(engine::UiPushButton* button, engine::Delegate<> func);
    void AttachSliderListener(engine::UiSlider* slider, engine::Delegate<float> func);
    void AttachToggleListener(engine::UiToggle* toggle, engine::Delegate<bool> func);
    void AttachInputListener(engine::UiTextInput* input, engine::Delegate<const std::string&> func);
    void AttachPointerListener(PointerElement* pointerElement, engine::Delegate<bool> func);
    void AttachDragListener(DragElement* dragElement, engine::Delegate<DragStateType> func);

    // The same for the widget on an object.
    void AttachButtonListener(engine::SceneObject& button, engine::Delegate<> func);
    void AttachSliderListener(engine::SceneObject& slider, engine::Delegate<float> func);
    void AttachToggleListener(engine::SceneObject& toggle, engine::Delegate<bool> func);
    void AttachInputListener(engine::SceneObject& input, engine::Delegate<const std::string&> func);
    void AttachPointerListener(engine::SceneObject& mouseElement, engine::Delegate<bool> func);

    void RemoveButtonListeners() { Detach(ButtonHandlers); }
    void RemoveToggleListeners() { Detach(ToggleHandlers); }
    void RemoveSliderListeners() { Detach(SliderHandlers); }
    void RemoveInputListeners() { Detach(InputHandlers); }
    void RemovePointerListeners() { Detach(PointerHandlers); }
    void RemoveDragListeners() { Detach(DragHandlers); }

    Injected<IEventDispatcher> EventDispatcher{this};
    Injected<IUIManager> UIManager{this};
    bool inited = false;
    bool destroyed = false;

private:
    struct Attachment;
    /// At most one for each widget.
    using Handlers = std::vector<Attachment>;

    /// Stores and returns the view component on `ui`, if there is one.
    virtual IView* FindView(engine::SceneObject& ui) = 0;
    virtual const std::type_info& ViewType() const = 0;

    template <class Widget, class Event, class Listener>
    void Attach(Handlers& handlers, Widget* widget, Event event, Listener func);
    static void Detach(Handlers& handlers);
    void RemoveListeners();
    void DestroyView();

    engine::Ref<engine::SceneObject> viewObject;
    engine::Ref<IView> view;
    Handlers ButtonHandlers, ToggleHandlers, PointerHandlers, SliderHandlers, InputHandlers, DragHandlers;
    engine::Ref<engine::UiDrawRoot> _mediatorCanvas;
    engine::Ref<engine::PointerHitTester> _raycaster;
};

}  // namespace Tarnvel
