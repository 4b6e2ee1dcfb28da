#pragma once

namespace engine {

class Collider2D;

/// For a component on the same object as a collider: hears when that collider and another begin and cease to overlap,
/// if one of the two is a trigger and one belongs to a rigid body. The calls come after the physics step, once for each
/// pair of colliders, and may change the scene at will. A collider that is destroyed leaves without a call.
class ITriggerListener2D {
public:
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

/// For a component on the same object as a collider: hears of presses on that collider that the UI did not take.
class IColliderPressListener {
public:
    virtual void OnColliderPressed() {}
    /// The press that began on the collider has ended, wherever the pointer is now.
    virtual void OnColliderReleased() {}

protected:
    ~IColliderPressListener() = default;
};

}  // namespace engine
