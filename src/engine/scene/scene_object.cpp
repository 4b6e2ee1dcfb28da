/*
 * Edits the scene tree and tells the Scene what its edits mean for hooks. Each child is owned by
 * its parent's list and points back to that parent, so moves go through Detach and a new
 * insertion. Active flags are only requested here; the Scene derives activeInHierarchy from them.
 * On objects outside a scene, structure can still be built, but no hook is called and SetParent
 * does nothing.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    if (!scene || dying) return;
    parent->Notify(&SceneComponent::OnChildrenChanged);
    scene->UpdateActivation(*this);
}

void SceneObject::Destroy() {
    if (!scene || doomed || dying) return;
    doomed = true;
    scene->doomedObjects.emplace_back(this);
    parent->Notify(&SceneComponent::OnChildrenChanged);
}

void SceneObject::DestroyAfter(float seconds) {
    The<RoutineRunner>().CallAfter(*this, "Destroy", seconds, {this, &SceneObject::Destroy});
}

void SceneObject::DestroyNow() {
    if (scene) scene->DestroyNow({this});
}

bool SceneObject::IsDoomed() const {
    // Destroy marks only the object it is called on, so the ancestors have to be asked too.
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    // Unload looks at the kept flag of roots only, so it has to become a root first.
    if (Parent()) SetParent(nullptr);
    kept = true;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!scene || dying) return;
    if (!newParent) newParent = &scene->top;
    // A parent from its own subtree would close a loop that is cut off from the top.
    if (newParent->scene != scene || newParent->dying || newParent->IsWithin(*this)) {
        return LogSink::Error("'{}' cannot become a child of '{}'", name, newParent->name);
    }
    if (keep == Keep::WorldPose && newParent != parent) {
        // The local fields are written without the setters, so the cached world pose keeps giving
        // the old values until MarkPoseStale below. On one axis, a world scale of 6 under a parent
        // of scale 2 becomes 3. A parent scale of zero leaves the local scale alone, as it cannot
        // be divided by.
        const Vec3 parentScale = newParent->WorldScale();
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = WorldScale() / parentScale;
        localPosition = newParent->WorldToLocal().Point(Position());
        localRotation = newParent->WorldRotation().Inverse() * WorldRotation();
    }
    newParent->children.push_back(Detach());
    SceneObject* oldParent = std::exchange(parent, newParent);
    MarkPoseStale();
    Notify(&SceneComponent::OnParentChanged);
    oldParent->Notify(&SceneComponent::OnChildrenChanged);
    newParent->Notify(&SceneComponent::OnChildrenChanged);
    scene->UpdateActivation(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "Body/Eye" splits at 4: the first child named "Body" is asked for "Eye". Later siblings of
    // the same name are not tried if that fails.
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return Adopt(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    // Enter reads the parent, so the link has to be in place before it.
    adopted.parent = this;
    adopted.MarkPoseStale();
    if (scene && !dying) scene->Enter({&adopted});
    return adopted;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    std::unique_ptr<SceneObject> self = Detach();
    // ChildCount no longer includes this object. Of 4 children 3 are left, so an index of 9
    // becomes 3, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->Notify(&SceneComponent::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneComponent& SceneObject::AddComponent(std::unique_ptr<SceneComponent> component) {
    SceneComponent& added = *components.emplace_back(std::move(component));
    added.object = this;
    if (scene && !dying) {
        scene->Call(added, &SceneComponent::OnAssembled);
        scene->UpdateActivation(added);
    }
    return added;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit, Inactive inactive) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->Visit(visit, inactive);
    }
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out first, since erasing a filled slot would delete the object. Its parent pointer
    // stays set, and callers still use it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::Notify(void (SceneComponent::*hook)()) {
    if (!scene || dying) return;
    // Goes by index and current size, because a hook may add or remove components.
    for (std::size_t i = 0; i < components.size(); ++i) scene->Call(*components[i], hook);
}

int Depth(const SceneObject* object) {
    return object ? 1 + Depth(object->Parent()) : 0;
}

}  // namespace engine
