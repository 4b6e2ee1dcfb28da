/*
 * Binds a mediator to its view object, shows and hides that object, wires its widgets and takes
 * everything down at the end. RegisterView comes first, as it sets viewObject and view and then
 * runs Init, where widgets are usually attached. The attach methods all end in the one template
 * Attach, which records in a list for each kind of widget how to undo its work. Closing ends in
 * OnCloseAnimationComplete, and DestroyView runs those records before it destroys the object.
 */
#include "tarnvel/ui/mediator_base.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_push_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_input.h"
#include "engine/ui/ui_toggle.h"
#include "tarnvel/ui/elements/drag_element.h"
#include "tarnvel/ui/elements/pointer_element.h"

namespace Tarnvel {

using namespace engine;

namespace {

/// A view object's share in its mediator.
struct MediatorHolder final : SceneComponent {
    explicit MediatorHolder(std::shared_ptr<MediatorBase> held) : mediator(std::move(held)) {}
    std::shared_ptr<MediatorBase> mediator;
};

/// `operation` and `kind` are what the error calls the attach operation and the widget.
template <class Widget>
Widget* WidgetOn(const SceneObject& object, const MediatorBase& mediator, const char* operation, const char* kind) {
    Widget* widget = object.GetComponent<Widget>();
    if (!widget) {
        LogSink::Error("BaseMediator.{}: object {} in {} doesn't have {} component", operation, object.name,
                       FullTypeName(typeid(mediator)), kind);
    }
    return widget;
}

}  // namespace

// What it takes to undo one Attach. The widget reference turns empty when the widget goes, which
// lets Attach drop stale records.
struct MediatorBase::Attachment {
    Ref<SceneComponent> widget;
    Delegate<> detach;
};

// Both are defined here because the handler lists hold Attachment, which is an incomplete type in
// the header.
MediatorBase::MediatorBase() = default;
MediatorBase::~MediatorBase() = default;

void MediatorBase::RegisterView(SceneObject& ui) {
    if (viewObject) return;
    viewObject = &ui;
    // The lock gives an empty pointer where shared_from_this would throw, if no shared_ptr owns
    // the mediator. The holder is added before Init runs, so the view object already shares
    // ownership by then.
    ui.AddComponent<MediatorHolder>(weak_from_this().lock());
    view = FindView(ui);
    // With a view, an exception from Init or StartInitAnimation reaches the caller. Only the case
    // without a view is guarded.
    if (view) {
        Init();
        StartInitAnimation();
        return;
    }
    LogSink::Error("BaseMediator.RegisterView prefab {}Does not have component type {}", ui.name,
                   FullTypeName(ViewType()));
    // Most mediators follow their View in these, and the opener is not to fail with them.
    Guarded("a mediator without its view", [this] { Init(); });
    Guarded("a mediator without its view", [this] { StartInitAnimation(); });
}

void MediatorBase::SetActive(bool value) {
    // Without a canvas of its own, the mediator switches the whole view object, and does nothing
    // if the view is missing. With one, the object stays active and only drawing and hit testing
    // are switched.
    if (!_mediatorCanvas) {
        if (view) view->SceneObject().SetActive(value);
        return;
    }
    _mediatorCanvas->SetEnabled(value);
    if (_raycaster) _raycaster->SetEnabled(value);
    for (PointerHitTester* tester : viewObject->GetComponentsInChildren<PointerHitTester>()) {
        // A nested part that is hidden by a draw root of its own stays deaf.
        const UiDrawRoot* root = tester->Object().GetComponent<UiDrawRoot>();
        if (!value || (root && root->IsEnabled())) tester->SetEnabled(value);
    }
}

void MediatorBase::EnableHidingByCanvas(bool addRaycaster) {
    // Here _mediatorCanvas stays as it was. If it was empty, SetActive goes on switching the whole
    // object; a second call finds the canvas added by the first and changes nothing.
    if (viewObject->GetComponent<UiDrawRoot>()) {
        return LogSink::Warning(R"(<color="aqua">{} : View already has canvas. )"
                                "(This is valid only for objects that carry several views.)</color>",
                                FullTypeName(typeid(*this)));
    }
    _mediatorCanvas = &viewObject->AddComponent<UiDrawRoot>();
    if (addRaycaster) _raycaster = &viewObject->AddComponent<PointerHitTester>();
}

void MediatorBase::OnCloseAnimationComplete() {
    // A closing animation may report its end twice, or after the object has gone by another way;
    // neither destroys it again.
    if (!destroyed && viewObject) DestroyView();
}

void MediatorBase::DestroyView() {
    // Listeners come off first, while the widgets still exist.
    RemoveListeners();
    viewObject->Destroy();
    destroyed = true;
}

template <class Widget, class Event, class Listener>
void MediatorBase::Attach(Handlers& handlers, Widget* widget, Event event, Listener func) {
    if (!widget)
        return LogSink::Error("BaseMediator: {} attaches to a widget that is not set", FullTypeName(typeid(*this)));
    // The same wrapper is added to the slot and kept for removal, so a later detach takes off this
    // listener and no other.
    const Listener wrapper(this, std::move(func));
    // The event is a pointer to member such as &UiPushButton::onClick, and invoke turns it into
    // this widget's own slot.
    auto& slot = std::invoke(event, *widget);
    slot.RemoveAllListeners();
    slot.AddListener(wrapper);
    // Earlier records of this widget can go without being run, since RemoveAllListeners has
    // already taken their listeners off. Attaching to one button twice and to another once leaves
    // two records.
    std::erase_if(handlers, [&](const Attachment& earlier) { return !earlier.widget || earlier.widget == widget; });
    // The detach action is tied to the widget because it holds a reference to a slot inside it.
    handlers.push_back({widget, {widget, [&slot, wrapper] { slot.RemoveListener(wrapper); }}});
}

void MediatorBase::Detach(Handlers& handlers) {
    // The list is emptied before the actions run, so they cannot disturb the loop, and a second
    // call finds nothing to do.
    for (const Attachment& attachment : std::exchange(handlers, {})) attachment.detach();
}

void MediatorBase::RemoveListeners() {
    // A new kind of handler list needs its call here too, or DestroyView leaves its listeners
    // attached.
    RemoveButtonListeners();
    RemoveToggleListeners();
    RemoveSliderListeners();
    RemoveInputListeners();
    RemovePointerListeners();
    RemoveDragListeners();
}

void MediatorBase::AttachButtonListener(UiPushButton* button, Delegate<> func) {
    Attach(ButtonHandlers, button, &UiPushButton::onClick, std::move(func));
}

void MediatorBase::AttachSliderListener(UiSlider* slider, Delegate<float> func) {
    Attach(SliderHandlers, slider, &UiSlider::onValueChanged, std::move(func));
}

void MediatorBase::AttachToggleListener(UiToggle* toggle, Delegate<bool> func) {
    Attach(ToggleHandlers, toggle, &UiToggle::onValueChanged, std::move(func));
}

void MediatorBase::AttachInputListener(UiTextInput* input, Delegate<const std::string&> func) {
    Attach(InputHandlers, input, &UiTextInput::onValueChanged, std::move(func));
}

void MediatorBase::AttachPointerListener(PointerElement* pointerElement, Delegate<bool> func) {
    Attach(PointerHandlers, pointerElement, &PointerElement::OnPointerChanged, std::move(func));
}

void MediatorBase::AttachDragListener(DragElement* dragElement, Delegate<DragStateType> func) {
    Attach(DragHandlers, dragElement, &DragElement::OnDragChanged, std::move(func));
}

void MediatorBase::AttachButtonListener(SceneObject& button, Delegate<> func) {
    // If the widget is missing, WidgetOn has logged it and nothing is attached. The other
    // overloads for objects work alike.
    if (auto* widget = WidgetOn<UiPushButton>(button, *this, "AttachButtonListener", "Button")) {
        AttachButtonListener(widget, std::move(func));
    }
}

void MediatorBase::AttachSliderListener(SceneObject& slider, Delegate<float> func) {
    if (auto* widget = WidgetOn<UiSlider>(slider, *this, "AttachSliderListener", "Slider")) {
        AttachSliderListener(widget, std::move(func));
    }
}

void MediatorBase::AttachToggleListener(SceneObject& toggle, Delegate<bool> func) {
    if (auto* widget = WidgetOn<UiToggle>(toggle, *this, "AttachToggleListener", "Toggle")) {
        AttachToggleListener(widget, std::move(func));
    }
}

void MediatorBase::AttachInputListener(SceneObject& input, Delegate<const std::string&> func) {
    if (auto* widget = WidgetOn<UiTextInput>(input, *this, "AttachInputListener", "InputField")) {
        AttachInputListener(widget, std::move(func));
    }
}

void MediatorBase::AttachPointerListener(SceneObject& mouseElement, Delegate<bool> func) {
    // The logged names differ from those in the code, so look for AttachMouseListener and
    // MouseElement in the log.
    if (auto* widget = WidgetOn<PointerElement>(mouseElement, *this, "AttachMouseListener", "MouseElement")) {
        AttachPointerListener(widget, std::move(func));
    }
}

}  // namespace Tarnvel
