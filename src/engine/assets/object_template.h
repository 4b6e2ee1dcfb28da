#pragma once

#include <functional>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// An authored tree of scene objects. Its components can be read, but they get no hooks: only copies do.
class ObjectTemplate final : public Asset, public std::enable_shared_from_this<ObjectTemplate> {
public:
    explicit ObjectTemplate(std::unique_ptr<SceneObject> tree) : root(std::move(tree)) {}

    const SceneObject& Root() const { return *root; }
    /// A copy outside any scene.
    std::unique_ptr<SceneObject> Copy() const;

    /// A live copy, awake when this returns, with the template's own local pose.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A live copy that wakes at the given world pose.
    SceneObject& Instantiate(Vec3 position, const Rotation& rotation = {}, SceneObject* parent = nullptr) const;

    /// Prepares the art of a copy that will be made under `parent` later, so that it shows at once: a copy enters the
    /// scene asleep for the rest of this frame, long enough for its renderers and graphics to ask for their pictures.
    /// `change` may set it up as the later copy will be, before it enters.
    void Rehearse(SceneObject* parent, const std::function<void(SceneObject&)>& change = {}) const;

    /// The templates that the fields in this tree name, those of the templates that it uses included.
    const std::vector<std::shared_ptr<const ObjectTemplate>>& Named() const { return named; }
    /// Those, and the ones that they name in turn: whatever a copy of this one may go on to instantiate.
    const std::vector<std::shared_ptr<const ObjectTemplate>>& Expected() const;

private:
    friend class ResourceStore;

    SceneObject& Place(std::unique_ptr<SceneObject> copy, SceneObject* parent) const;

    std::unique_ptr<SceneObject> root;
    std::vector<std::shared_ptr<const ObjectTemplate>> named;
    mutable std::optional<std::vector<std::shared_ptr<const ObjectTemplate>>> expected;
};

/// A field that names a template whose root must carry a C, and gives access to that component of the template.
template <class C>
class TemplateOf {
public:
    TemplateOf() = default;
    explicit TemplateOf(std::shared_ptr<ObjectTemplate> objectTemplate)
        : source(std::move(objectTemplate)), component(source ? source->Root().GetComponent<C>() : nullptr) {}

    C* Get() const { return component; }
    C* operator->() const { return &*component; }
    explicit operator bool() const { return Get() != nullptr; }
    const std::shared_ptr<ObjectTemplate>& Template() const { return source; }

    /// Takes the arguments of ObjectTemplate::Instantiate, and returns the copy's C.
    template <class... Placement>
    C& Instantiate(const Placement&... placement) const {
        if (!component) ThrowEmptyRef();
        return *source->Instantiate(placement...).template GetComponent<C>();
    }

private:
    std::shared_ptr<ObjectTemplate> source;
    Ref<C> component;
};

/// A copy of a tree, outside any scene: its objects and the authored fields of its registered components.
/// References into the tree point into the copy.
std::unique_ptr<SceneObject> Clone(const SceneObject& original);

/// A live copy of a live object, with the same local pose.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
