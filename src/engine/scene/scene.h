#pragma once

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// All live scene objects, and the calling of their components' hooks. Reached as `The<Scene>()`.
class Scene {
public:
    /// While `Editing`, only components that ask for it get their hooks.
    enum class Mode { Playing, Editing };

    explicit Scene(Mode sceneMode = Mode::Playing);

    bool IsEditing() const { return mode == Mode::Editing; }

    /// A new, empty root.
    SceneObject& CreateObject(std::string name) { return top.CreateChild(std::move(name)); }
    /// Takes over a tree as a root; it wakes before this returns.
    SceneObject& Adopt(std::unique_ptr<SceneObject> root) { return top.Adopt(std::move(root)); }
    /// Takes over the children of `holder` as roots. They wake together.
    void AdoptChildren(std::unique_ptr<SceneObject> holder);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return top.Children(); }

    /// The first component of that type or interface on an active object.
    template <class T>
    T* Find() const {
        return top.GetComponentInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        return top.GetComponentsInChildren<T>(inactive);
    }
    /// The first object of that name, active or not, depth first.
    SceneObject* FindObject(std::string_view name) const;
    int ObjectCount() const;

    // The phases of a frame.

    void RunFirstFrameHooks();
    void RunStepHooks() { RunTick(stepping, SceneComponent::kStep, &SceneComponent::OnStep); }
    void RunFrameHooks() { RunTick(framing, SceneComponent::kFrame, &SceneComponent::OnFrame); }
    void RunAfterFrameHooks() { RunTick(afterFraming, SceneComponent::kAfterFrame, &SceneComponent::OnAfterFrame); }
    /// Destroys what was doomed, and frees all that was destroyed during the frame. Not for use inside a hook.
    void DestroyDoomed();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Destroys every root but those kept across scene loads. Not for use inside a hook.
    void Unload();
    /// Destroys everything. Not for use inside a hook.
    void Clear();

private:
    friend class SceneComponent;
    friend class SceneObject;
    using Hook = void (SceneComponent::*)();
    using Components = std::vector<Ref<SceneComponent>>;

    void Enter(const std::vector<SceneObject*>& trees);
    void UpdateActivation(SceneObject& tree);
    void UpdateActivation(SceneComponent& component);
    void CollectSwitched(SceneObject& tree, std::vector<SceneComponent*>& switched);
    void UpdateActivation(std::vector<SceneComponent*>& components);
    void Create(SceneComponent& component);
    void Switch(SceneComponent& component);

    void DestroyNow(std::vector<SceneObject*> trees);
    void DestroyNow(SceneComponent& component);
    void Finish(const std::vector<SceneComponent*>& components);

    void RunTick(Components& components, SceneComponent::Tick tick, Hook hook);
    void Broadcast(const std::function<void(SceneComponent&)>& hook);
    void Call(SceneComponent& component, Hook hook);

    Mode mode;
    SceneObject top;  // the hidden parent of the roots
    Components awaitingFirstFrame, stepping, framing, afterFraming;
    Components doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<std::unique_ptr<Tracked>> destroyed;  // kept until no hook can be running inside them
};

}  // namespace engine
