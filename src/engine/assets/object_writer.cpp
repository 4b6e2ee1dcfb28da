/*
 * Saves a live object tree as the differences from a baseline. WriteObject picks that baseline:
 * the root of the template the object came from if Extends accepts it, otherwise a blank object.
 * WriteChanges then walks both trees in step, pairing children by index, and writes the properties
 * and components that differ. Children beyond the baseline's count go back to WriteObject, so an
 * added child can be a `use` of its own template.
 */
#include "engine/assets/object_writer.h"

#include <algorithm>

#include "engine/assets/project_settings.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

template <class V>
DataNode Value(const V& value) {
    return Codec<V>::Write(value, {});
}

/// The registered classes of the object's components, each once, in order of first appearance.
std::vector<const TypeInfo*> ComponentTypes(const SceneObject& object) {
    std::vector<const TypeInfo*> types;
    for (const auto& component : object.Components()) {
        const SceneComponent& written = *component;
        // Through the reference, typeid gives the dynamic class. Components of an unregistered
        // class are skipped and do not reach the document.
        const TypeInfo* type = The<TypeRegistry>().Find(typeid(written));
        if (type && std::ranges::find(types, type) == types.end()) types.push_back(type);
    }
    return types;
}

/// Whether overrides can turn `base` into `object`: they add and change, but never remove or reorder.
bool Extends(const SceneObject& object, const SceneObject& base) {
    for (const TypeInfo* type : ComponentTypes(base)) {
        if (type->ComponentsOn(object).size() < type->ComponentsOn(base).size()) return false;
    }
    for (int i = 0; i < base.ChildCount(); ++i) {
        const SceneObject& child = base.Child(i);
        if (i >= object.ChildCount() || object.Child(i).name != child.name) return false;
        // Changes are filed under the child's name, so a base child that its own name does not
        // lead back to rules the template out.
        if (base.FindChild(child.name) != &child || !Extends(object.Child(i), child)) return false;
    }
    return true;
}

void WriteProperties(const SceneObject& object, const SceneObject& base, DataNode& map) {
    if (object.name != base.name) map.Append("name", Value(object.name));
    if (object.tag != base.tag) map.Append("tag", Value(object.tag));
    // The object holds a number and the document a name; at() throws if the settings list no such
    // layer.
    if (object.layer != base.layer) map.Append("layer", Value(The<ProjectSettings>().layers.at(object.layer)));
    if (object.IsActiveSelf() != base.IsActiveSelf()) map.Append("active", Value(object.IsActiveSelf()));
    if (const Vec3 at = object.LocalPosition(); at != base.LocalPosition()) {
        // An unchanged z is left out: from (0, 0, 5) to (1, 2, 5) only (1, 2) is written.
        map.Append("at", at.z == base.LocalPosition().z ? Value(Vec2(at)) : Value(at));
    }
    if (object.LocalRotation() != base.LocalRotation()) {
        const Vec3 angles = object.LocalRotation().Euler();
        // A turn about z alone becomes a single number, so Euler angles (0, 0, 90) are written as
        // 90.
        map.Append("rotation", Vec2(angles) == Vec2(0) ? Value(angles.z) : Value(angles));
    }
    if (object.LocalScale() != base.LocalScale()) map.Append("scale", Value(object.LocalScale()));
}

void WriteComponents(const DataScope& scope, const DataScope& base, DataNode& map) {
    for (const TypeInfo* type : ComponentTypes(*scope.object)) {
        const std::vector<SceneComponent*> components = type->ComponentsOn(*scope.object);
        const std::vector<SceneComponent*> inherited = type->ComponentsOn(*base.object);
        const std::unique_ptr<SceneComponent> defaults = type->makeComponent();
        std::vector<DataNode> maps;
        // An added component has to be written even when its fields all have default values, or it
        // would be lost.
        bool differs = components.size() > inherited.size();
        for (std::size_t i = 0; i < components.size(); ++i) {
            // Components pair up by position within their class. With one inherited and two
            // present, the first is compared with the inherited one and the second with fresh
            // defaults.
            const SceneComponent& baseline = i < inherited.size() ? *inherited[i] : *defaults;
            DataNode fields = type->fields.Write(FieldOwner(*components[i]), scope, FieldOwner(baseline), base);
            const bool enabled = components[i]->IsEnabled();
            if (enabled != baseline.IsEnabled()) fields.Append("enabled", Value(enabled));
            differs = differs || !fields.Entries().empty();
            maps.push_back(std::move(fields));
        }
        // In a list, unchanged components keep their empty maps, so that the later ones stay at
        // their positions.
        if (differs) map.Append(type->fields.typeName, maps.size() == 1 ? maps.front() : DataNode::List(maps));
    }
}

DataNode WriteObject(const DataScope& scope);

/// Appends what turns the object of `base` into the object of `scope`.
void WriteChanges(const DataScope& scope, const DataScope& base, DataNode& map) {
    const SceneObject& object = *scope.object;
    WriteProperties(object, *base.object, map);
    WriteComponents(scope, base, map);

    DataNode changed = DataNode::Map();
    DataNode added = DataNode::List();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // The root stays that of the whole document, because references below are named relative
        // to it.
        const DataScope child{&object.Child(i), scope.root};
        if (i >= base.object->ChildCount()) {
            added.Append(WriteObject(child));
            continue;
        }
        DataNode changes = DataNode::Map();
        WriteChanges(child, {&base.object->Child(i), base.root}, changes);
        if (!changes.Entries().empty()) changed.Append(child.object->name, std::move(changes));
    }
    if (!changed.Entries().empty()) map.Append("set", std::move(changed));
    if (!added.Items().empty()) map.Append("children", std::move(added));
}

DataNode WriteObject(const DataScope& scope) {
    const SceneObject blank;
    const SceneObject* base = &blank;
    DataNode map = DataNode::Map();
    if (const auto& origin = scope.object->origin; origin && Extends(*scope.object, origin->Root())) {
        map.Append("use", Value(origin->Path()));
        base = &origin->Root();
    }
    // The baseline is its own root, so its references are named within the template and not within
    // this document.
    WriteChanges(scope, {base, base}, map);
    return map;
}

}  // namespace

DataNode WriteObjectTree(const SceneObject& root) {
    return WriteObject({&root, &root});
}

}  // namespace engine
