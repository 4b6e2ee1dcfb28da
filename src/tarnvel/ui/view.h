#pragma once

#include "tarnvel/ui/enhanced_component.h"

namespace Tarnvel {

class IView {
public:
    virtual ~IView() = default;
    /// The object that it sits on.
    virtual engine::SceneObject& SceneObject() const = 0;
};

/// The passive half of a screen or popup. It sits on the root of a view template, which fills its widget fields.
class View : public EnhancedComponent, public virtual IView {
public:
    engine::SceneObject& SceneObject() const override { return Object(); }
};

}  // namespace Tarnvel
