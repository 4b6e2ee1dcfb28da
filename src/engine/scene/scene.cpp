/*
 * Wakes, ticks and destroys the components of the objects below one hidden top object. Trees that
 * come in get OnAssembled throughout, then CollectSwitched works out what became active and hands
 * those components to Create and Switch. Newly activated ones wait in awaitingFirstFrame until
 * RunFirstFrameHooks moves them to the three tick lists. Destruction runs the last hooks, expires
 * the Refs and parks the memory in destroyed, so plain pointers in a running loop stay good until
 * DestroyDoomed.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/scene/routine_runner.h"

namespace engine {
namespace {

std::string HookPlace(const SceneComponent& component) {
    return fmt::format("{} on '{}'", FullTypeName(typeid(component)), component.Object().name);
}

template <class Pointers>
void SortByWakeOrder(Pointers& components) {
    // Equal values keep their order, which a tree walk makes parents first. An expired Ref counts
    // as 0.
    std::ranges::stable_sort(components, {}, [](const SceneComponent* c) { return c ? c->WakeOrder() : 0; });
}

}  // namespace

Scene::Scene(Mode sceneMode) : mode(sceneMode) {
    top.scene = this;
    top.isSceneTop = true;
    // CollectSwitched asks for an active parent, so without this no root could become active.
    top.activeInHierarchy = true;
}

void Scene::AdoptChildren(std::unique_ptr<SceneObject> holder) {
    std::vector<SceneObject*> roots;
    for (std::unique_ptr<SceneObject>& root : holder->children) {
        root->parent = &top;
        root->MarkPoseStale();
        roots.push_back(top.children.emplace_back(std::move(root)).get());
    }
    Enter(roots);
}

SceneObject* Scene::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    top.Visit([&](SceneObject& object) {
        if (!found && !object.isSceneTop && object.name == name) found = &object;
    });
    return found;
}

int Scene::ObjectCount() const {
    // Visit also counts the hidden top. Two roots with one child each make 5 visits, and -1 + 5
    // gives 4.
    int count = -1;
    top.Visit([&count](SceneObject&) { ++count; });
    return count;
}

void Scene::Enter(const std::vector<SceneObject*>& trees) {
    std::vector<SceneComponent*> components;
    for (SceneObject* tree : trees) {
        tree->Visit([&](SceneObject& object) {
            object.scene = this;
            object.AppendComponents(components);
        });
    }
    // A component added by one of these hooks is not in this list: AddComponent assembles it, and
    // the second collection below picks it up for creation.
    for (SceneComponent* component : components) Call(*component, &SceneComponent::OnAssembled);

    components.clear();
    for (SceneObject* tree : trees) {
        tree->parent->Notify(&SceneComponent::OnChildrenChanged);
        CollectSwitched(*tree, components);
    }
    UpdateActivation(components);
}

void Scene::UpdateActivation(SceneObject& tree) {
    std::vector<SceneComponent*> switched;
    CollectSwitched(tree, switched);
    UpdateActivation(switched);
}

void Scene::CollectSwitched(SceneObject& tree, std::vector<SceneComponent*>& switched) {
    const bool active = tree.activeSelf && !tree.dying && tree.parent->activeInHierarchy;
    // An unchanged flag means that nothing below changes either. The flag is set before the
    // descent, because children read it from their parent.
    if (tree.activeInHierarchy == active) return;
    tree.activeInHierarchy = active;
    tree.AppendComponents(switched);
    for (const auto& child : tree.children) CollectSwitched(*child, switched);
}

// Any hook may switch or destroy what comes later in the list, so each step looks at the component afresh.
void Scene::UpdateActivation(std::vector<SceneComponent*>& components) {
    SortByWakeOrder(components);
    for (SceneComponent* component : components) Create(*component);
    for (SceneComponent* component : components) Switch(*component);
}

void Scene::UpdateActivation(SceneComponent& component) {
    Create(component);
    Switch(component);
}

void Scene::Create(SceneComponent& component) {
    if (component.created || component.dying || !component.object->activeInHierarchy) return;
    if (IsEditing() && !component.RunsWhileEditing()) return;
    // Set before the call, so that a SetEnabled inside OnCreate cannot create it a second time.
    component.created = true;
    Call(component, &SceneComponent::OnCreate);
}

void Scene::Switch(SceneComponent& component) {
    const bool objectActive = component.object->activeInHierarchy;
    const bool active = objectActive && component.created && component.enabled && !component.dying;
    // Comes before the early return, as a disabled component may still host routines. Disabling
    // alone does not stop them.
    if (!objectActive) component.StopAllRoutines();
    if (component.activated == active) return;
    component.activated = active;
    // Switched on, off and on again before its first frame, it is queued twice; RunFirstFrameHooks
    // skips the second entry by its started flag.
    if (active && !component.started) awaitingFirstFrame.emplace_back(&component);
    Call(component, active ? &SceneComponent::OnActivate : &SceneComponent::OnDeactivate);
}

void Scene::RunFirstFrameHooks() {
    while (!awaitingFirstFrame.empty()) {
        // Emptied first, so that what a hook activates here queues up for another batch in the
        // same call.
        Components batch = std::exchange(awaitingFirstFrame, {});
        SortByWakeOrder(batch);
        for (const Ref<SceneComponent>& component : batch) {
            if (!component || !component->activated || component->started) continue;
            component->started = true;
            for (Components* ticked : {&stepping, &framing, &afterFraming}) ticked->push_back(component);
            Call(*component, &SceneComponent::OnFirstFrame);
        }
    }
}

void Scene::RunTick(Components& components, SceneComponent::Tick tick, Hook hook) {
    bool prune = false;
    // The base hooks set their own tick's bit. A component that overrides only OnStep ends up with
    // 2 | 4 = 6, and 6 & 1 is 0, so it stays in stepping alone.
    const auto unwanted = [tick](const SceneComponent* c) { return !c || (c->unwantedTicks & tick) != 0; };
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        SceneComponent* component = components[i];
        if (component && component->activated) Call(*component, hook);
        // Asked after the hook, which may just have set the bit. Erasing waits until the loop is
        // over, so no index shifts.
        prune = prune || unwanted(component);
    }
    if (prune) std::erase_if(components, unwanted);
}

void Scene::DestroyNow(std::vector<SceneObject*> trees) {
    std::erase_if(trees, [](const SceneObject* tree) { return tree->dying; });
    std::vector<SceneComponent*> components;
    for (SceneObject* tree : trees) {
        // The marks come before the hooks: Switch then finds the objects inactive and stops their
        // routines, and whatever a hook adds to them stays without hooks.
        tree->Visit([&](SceneObject& object) {
            object.dying = true;
            object.activeInHierarchy = false;
            object.AppendComponents(components);
        });
    }
    Finish(components);
    for (SceneObject* tree : trees) {
        tree->Visit([](SceneObject& object) {
            for (const auto& component : object.components) component->Expire();
            object.Expire();
        });
        // Detach searches the parent's list, so the parent pointer is cleared only afterwards.
        destroyed.push_back(tree->Detach());
        std::exchange(tree->parent, nullptr)->Notify(&SceneComponent::OnChildrenChanged);
    }
}

void Scene::DestroyNow(SceneComponent& component) {
    if (component.dying) return;
    Finish({&component});
    component.Expire();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<SceneComponent>::get);
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::Finish(const std::vector<SceneComponent*>& components) {
    std::vector<SceneComponent*> ending;
    for (SceneComponent* component : components) {
        // One that is already dying is left out, so nested destruction does not repeat its last
        // hooks.
        if (!std::exchange(component->dying, true)) ending.push_back(component);
    }
    for (SceneComponent* component : ending) Switch(*component);
    for (SceneComponent* component : ending) {
        if (component->created) Call(*component, &SceneComponent::OnDestroy);
    }
}

void Scene::DestroyDoomed() {
    // The hooks that run here may doom or destroy more, hence the loop until all three lists are
    // empty.
    while (!doomedComponents.empty() || !doomedObjects.empty() || !destroyed.empty()) {
        for (const Ref<SceneComponent>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow({object.Get()});
        }
        The<RoutineRunner>().DropFinished();  // their locals may point into what is freed next
        std::exchange(destroyed, {}).clear();
    }
}

void Scene::Unload() {
    // What the destruction hooks create belongs to the old scene too.
    for (std::vector<SceneObject*> roots;; roots.clear()) {
        for (const auto& root : top.children) {
            if (!root->kept) roots.push_back(root.get());
        }
        if (roots.empty()) return;
        DestroyNow(roots);
        DestroyDoomed();
    }
}

void Scene::Clear() {
    Unload();
    while (!top.children.empty()) {
        // Kept roots go after the others. The loop repeats in case a destruction hook leaves
        // another kept root behind.
        for (const auto& root : top.children) root->kept = false;
        Unload();
    }
    // Unload returns early when it finds no roots, and then what was doomed or destroyed before is
    // still waiting.
    DestroyDoomed();
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([focused](SceneComponent& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](SceneComponent& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    Broadcast(&SceneComponent::OnApplicationQuit);
}

void Scene::Broadcast(const std::function<void(SceneComponent&)>& hook) {
    for (SceneComponent* component : FindAll<SceneComponent>()) {
        // FindAll leaves out inactive objects but not disabled components, so those are told too.
        if (component->created && !component->dying) Guarded("an application hook", [&] { hook(*component); });
    }
}

void Scene::Call(SceneComponent& component, Hook hook) {
    if (IsEditing() && !component.RunsWhileEditing()) return;
    try {
        (component.*hook)();
    } catch (...) {
        LogCurrentException(HookPlace(component));
    }
}

}  // namespace engine
