#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/frame_routine.h"

namespace engine {

class SceneObject;
template <class T>
class Fields;

/// Base of everything that sits on a SceneObject. A subclass overrides the hooks it needs, and lists its authored
/// fields in a `static void Describe(Fields<Subclass>&)`. Its constructor and destructor must leave the scene alone:
/// the components of templates are constructed too, and never get a hook.
///
/// An exception from a hook is logged and ends that call only.
class SceneComponent : public Tracked {
public:
    SceneComponent() = default;
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between OnActivate and OnDeactivate: enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return activated; }
    /// Whether OnFirstFrame has been called.
    bool HasStarted() const { return started; }

    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

    /// Runs the routine's first step at once. The routine ends when this component is destroyed or its object
    /// deactivated.
    RoutineHandle StartRoutine(FrameRoutine routine);
    void StopAllRoutines();

    /// A delayed call in scaled seconds, which CancelCalls finds by its name. It ends with this component.
    void CallAfter(std::string_view name, float seconds, Delegate<> call);
    void CancelCalls(std::string_view name);

    /// Among components that wake together, lower values get their hooks first.
    virtual int WakeOrder() const { return 0; }
    /// Whether its hooks also run while a template is open for editing.
    virtual bool RunsWhileEditing() const { return false; }

protected:
    /// Its object is in place and its fields are filled. Comes before all else, parents first, even while inactive.
    virtual void OnAssembled() {}
    /// Once, when its object is first active, even if it is disabled. All that wake together are created, and then
    /// activated.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before its first step or frame hook, and never inside its instantiation.
    virtual void OnFirstFrame() {}
    virtual void OnDeactivate() {}
    /// Only if it was created. Refs to whatever is being destroyed with it still hold.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Its object got another parent. Like the next two, it also comes while inactive.
    virtual void OnParentChanged() {}
    /// A child of its object came, went, changed places, was doomed, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// After WatchMoves: its object's world pose went stale. It comes again only after someone has read that pose.
    /// Make a note here and act later; the hierarchy is in the middle of a change.
    virtual void OnMoved() {}
    void WatchMoves();

private:
    friend class Scene;
    friend class SceneObject;

    enum Tick : std::uint8_t { kStep = 1, kFrame = 2, kAfterFrame = 4 };

    // Override these as any other hook. A component that does not is called once, and then left out.
    virtual void OnStep() { unwantedTicks |= kStep; }
    virtual void OnFrame() { unwantedTicks |= kFrame; }
    virtual void OnAfterFrame() { unwantedTicks |= kAfterFrame; }

    SceneObject* object = nullptr;
    std::uint8_t unwantedTicks = 0;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool started = false;
    bool dying = false;
    bool watchesMoves = false;
    bool hostsRoutines = false;
};

}  // namespace engine
