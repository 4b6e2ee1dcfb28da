/*
 * Copies object trees and places the copies in the scene or under a parent. Cloning has two steps:
 * CloneStructure builds all objects and components and records each pair, then Clone copies the
 * fields with the finished map. ObjectTemplate builds on this: it marks copies with their origin,
 * sets their pose before they enter the scene, and tells the renderer which templates may follow.
 */
#include "engine/assets/object_template.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct PendingCopy {
    const TypeInfo* type;
    const SceneComponent* from;
    SceneComponent* to;
};

std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CloneMap& map,
                                            std::vector<PendingCopy>& pending) {
    auto copy = std::make_unique<SceneObject>(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->origin = original.origin;
    copy->SetActive(original.IsActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    map.Add(original, *copy);

    for (const auto& component : original.Components()) {
        const SceneComponent& authored = *component;
        const TypeInfo* type = The<TypeRegistry>().Find(typeid(authored));
        // Components of unregistered types are left out of the copy.
        if (!type) continue;
        SceneComponent& twin = copy->AddComponent(type->makeComponent());
        twin.SetEnabled(component->IsEnabled());
        map.Add(*component, twin);
        pending.push_back({type, component.get(), &twin});
    }
    for (const auto& child : original.Children()) copy->Adopt(CloneStructure(*child, map, pending));
    return copy;
}

SceneObject& PlaceTree(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    return parent ? parent->Adopt(std::move(tree)) : The<Scene>().Adopt(std::move(tree));
}

}  // namespace

std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
    CloneMap map;
    std::vector<PendingCopy> pending;
    std::unique_ptr<SceneObject> copy = CloneStructure(original, map, pending);
    // Must follow the whole structure: a field on the root may refer to a component deep in the
    // tree, whose copy has to be in the map by now.
    for (const auto& [type, from, to] : pending) type->fields.Copy(FieldOwner(*from), FieldOwner(*to), map);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return PlaceTree(Clone(original), parent);
}

std::unique_ptr<SceneObject> ObjectTemplate::Copy() const {
    std::unique_ptr<SceneObject> copy = Clone(*root);
    // Replaces the origin that the clone took over from the tree's root. The template must be
    // owned by a shared_ptr for this.
    copy->origin = shared_from_this();
    return copy;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    return Place(Copy(), parent);
}

void ObjectTemplate::Rehearse(SceneObject* parent, const std::function<void(SceneObject&)>& change) const {
    std::unique_ptr<SceneObject> copy = Copy();
    // Set before the copy enters the scene, so that it does not wake there.
    copy->SetActive(false);
    if (change) change(*copy);
    PlaceTree(std::move(copy), parent).Destroy();
}

const std::vector<std::shared_ptr<const ObjectTemplate>>& ObjectTemplate::Expected() const {
    // Gathered once and then kept, so `named` must be complete before the first call.
    if (expected) return *expected;
    // Loading refuses a template that names itself, however indirectly, so this ends.
    std::vector<std::shared_ptr<const ObjectTemplate>> found;
    const auto gather = [&found](const auto& self, const ObjectTemplate& from) -> void {
        for (const auto& next : from.named) {
            // Lists each template once: if this one names B and C, and B names C, the result is B,
            // C.
            if (std::ranges::find(found, next) != found.end()) continue;
            found.push_back(next);
            self(self, *next);
        }
    };
    gather(gather, *this);
    return expected.emplace(std::move(found));
}

SceneObject& ObjectTemplate::Place(std::unique_ptr<SceneObject> copy, SceneObject* parent) const {
    SceneObject& placed = PlaceTree(std::move(copy), parent);
    if (!Expected().empty()) The<WorldRenderer>().Expect(placed, shared_from_this());
    return placed;
}

SceneObject& ObjectTemplate::Instantiate(Vec3 position, const Rotation& rotation, SceneObject* parent) const {
    std::unique_ptr<SceneObject> copy = Copy();
    // The world pose is turned into a local one before placing, so the copy wakes where it
    // belongs. Under an unrotated, unscaled parent at (10, 0, 0), the position (12, 0, 0) becomes
    // (2, 0, 0). The template's own scale is kept.
    copy->SetLocalPosition(parent ? parent->WorldToLocal().Point(position) : position);
    copy->SetLocalRotation(parent ? parent->WorldRotation().Inverse() * rotation : rotation);
    return Place(std::move(copy), parent);
}

}  // namespace engine
