#pragma once

#include <memory>

namespace engine {
class SceneObject;
}

namespace Tarnvel {

/// Marks what carries start-up data into a mediator.
struct ViewInitData {
    virtual ~ViewInitData() = default;
};

/// The logic half of a screen or popup. Interfaces that extend it inherit it virtually.
class IMediator {
public:
    virtual ~IMediator() = default;

    /// Binds the view object, once, and runs the mediator's init and opening animation.
    virtual void RegisterView(engine::SceneObject& ui) = 0;
    virtual void SetInitData(const std::shared_ptr<ViewInitData>& data) = 0;
    virtual void SetActive(bool value) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Runs the closing animation, if any, and then destroys the view object.
    virtual void Destroy() = 0;

    /// The view object; none before binding and after it has gone.
    virtual engine::SceneObject* UIgo() const = 0;
    virtual bool ActiveInHierarchy() const = 0;
};

struct IPersistentMediator {};

}  // namespace Tarnvel
