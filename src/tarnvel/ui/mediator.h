#pragma once

#include "tarnvel/ui/mediator_base.h"

namespace Tarnvel {

/// The logic of one view of class T, made by the UI manager:
///
///     class DoorMediator final : public Tarnvel::Mediator<DoorView> {
///         void Init() override {
///             Mediator::Init();
///             AttachButtonListener(View->OpenButton, [this] { _keys->Spend(); });
///         }
///         Tarnvel::Injected<KeyRing> _keys{this};
///     };
///
/// A family of mediators keeps the logic that does not depend on T in a subclass of MediatorBase, its Core.
template <class T, std::derived_from<MediatorBase> Core = MediatorBase>
class Mediator : public Core {
protected:
    /// Empty before binding, after the view has gone, and when the template lacks it.
    engine::Ref<T> View;

private:
    IView* FindView(engine::SceneObject& ui) final { return View = ui.GetComponent<T>(); }
    const std::type_info& ViewType() const final { return typeid(T); }
};

}  // namespace Tarnvel
