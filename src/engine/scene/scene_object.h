#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rotation.h"
#include "engine/scene/scene_component.h"

namespace engine {

class ObjectTemplate;
class Scene;

enum class Inactive { Skip, Include };
/// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a transform with a name, components and children, which it owns.
///
/// Hold on to one through a Ref. A plain pointer or reference is good until the end of the frame, even if the object
/// is destroyed meanwhile. Objects outside any scene (the contents of templates) are inert: no hook ever runs.
class SceneObject final : public Tracked {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    explicit SceneObject(std::string objectName = {});
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag{kUntagged};
    int layer = 0;
    /// The template that this object is the root of a copy of, if any.
    std::shared_ptr<const ObjectTemplate> origin;

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// In a scene, and active along with all its ancestors.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame, with its children.
    void Destroy();
    /// After scaled seconds.
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Whether it or an ancestor goes at the end of this frame.
    bool IsDoomed() const;
    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    /// None for a root.
    SceneObject* Parent() const { return parent && !parent->isSceneTop ? parent : nullptr; }
    /// Makes it the last child of `newParent`, or a root.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A direct child by name, or a deeper one by a path such as "Body/Eye".
    SceneObject* FindChild(std::string_view path) const;
    /// A new, empty last child.
    SceneObject& CreateChild(std::string childName);
    /// Takes over a tree that is outside any scene as the last child. In a scene, the tree wakes before this returns.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    // Transform. Setters that take a Vec2 keep z.

    const Vec3& LocalPosition() const { return localPosition; }
    const Rotation& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition.z)); }
    void SetLocalRotation(const Rotation& rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld().origin; }
    const Rotation& WorldRotation() const;
    /// The lengths of its axes in the world, with the signs of the scales on the way.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetWorldRotation(const Rotation& rotation);

    const Affine& LocalToWorld() const {
        if (poseStale) UpdatePose();
        return localToWorld;
    }
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    // Components. A lookup finds subclasses too, and T may be an interface.

    /// On an active object, the component is created and activated before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    SceneComponent& AddComponent(std::unique_ptr<SceneComponent> component);
    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// On this object, or else on the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    /// On this object, or else the first below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (T* match = child->GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit([&found](const SceneObject& object) { object.AppendComponents(found); }, inactive);
        return found;
    }

    /// Calls `visit` for this object and all below it, parents first. It must not change the hierarchy.
    void Visit(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Include) const;

private:
    friend class Scene;
    friend class SceneComponent;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    std::unique_ptr<SceneObject> Detach();
    void Notify(void (SceneComponent::*hook)());
    void MarkPoseStale();
    void UpdatePose() const;

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<SceneComponent>> components;

    Vec3 localPosition{0};
    Rotation localRotation;
    Vec3 localScale{1};
    mutable Affine localToWorld;
    mutable Rotation worldRotation;
    mutable bool poseStale = true;  // if so, then also for everything below

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isSceneTop = false;
    bool kept = false;
    bool doomed = false;
    bool dying = false;
    bool hasMoveWatchers = false;
};

/// How many objects there are from `object` up to its root, both counted; 0 for none.
int Depth(const SceneObject* object);

}  // namespace engine
