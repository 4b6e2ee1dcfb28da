/*
 * Builds an object tree from a document in two passes. Make and Apply go down the document, create
 * or copy objects, set their own properties at once and add components, but only queue the
 * component fields. Read then carries out the queued assignments in order, when every object that
 * a reference could name exists, and finally runs the checks of the components that the document
 * touched.
 */
#include "engine/assets/object_reader.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/assets/project_settings.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

Vec3 ReadVec3(const DataNode& node, Vec3 value) {
    Codec<Vec3>::Read(node, value, {});
    return value;
}

/// Reads the keys that belong to the object itself; false for any other.
bool ReadProperty(const DataNode& entry, SceneObject& object) {
    const std::string& key = entry.Key();
    if (key == "name") {
        object.name = entry.Text();
    } else if (key == "tag") {
        object.tag = The<ProjectSettings>().ReadTag(entry);
    } else if (key == "layer") {
        object.layer = The<ProjectSettings>().ReadLayer(entry);
    } else if (key == "active") {
        object.SetActive(entry.Bool());
    } else if (key == "at") {
        object.SetLocalPosition(ReadVec3(entry, object.LocalPosition()));
    } else if (key == "rotation") {
        // A list is read as Euler angles, a single number as a turn about Z.
        object.SetLocalRotation(entry.IsList() ? Rotation::FromEuler(ReadVec3(entry, Vec3(0)))
                                               : Rotation::AboutZ(entry.Float()));
    } else if (key == "scale") {
        // A single number leaves depth alone: 2 gives (2, 2, 1).
        object.SetLocalScale(entry.IsList() ? ReadVec3(entry, Vec3(1)) : Vec3(entry.Float(), entry.Float(), 1));
    } else {
        return false;
    }
    return true;
}

/// Makes all objects and components first and fills their fields afterwards, so that a reference may point forwards.
class ObjectReader {
public:
    std::unique_ptr<SceneObject> Read(const DataNode& document, const std::string& defaultName) {
        std::unique_ptr<SceneObject> root = Make(document);
        // Looks at the document and not at the object, so a name that came with a used template
        // gives way to `defaultName`.
        if (!document.Find("name")) root->name = defaultName;
        for (const Assignment& a : assignments) {
            a.type->fields.ReadEntry(*a.node, FieldOwner(*a.component), {&a.component->Object(), root.get()});
        }
        // Checks wait until all assignments are done, because a component's fields may come from
        // several places in the document.
        for (const Assignment& a : touched) a.type->fields.Check(*a.node, FieldOwner(*a.component));
        return root;
    }

private:
    // Borrows its node from the document and its component from the tree, so both must stay alive
    // until Read is done.
    struct Assignment {
        const DataNode* node;
        const TypeInfo* type;
        SceneComponent* component;
    };

    std::unique_ptr<SceneObject> Make(const DataNode& map) {
        auto object = std::make_unique<SceneObject>();
        // Handled before the other keys, wherever it stands in the map, because it replaces the
        // whole object and the other keys then change the copy.
        if (const DataNode* use = map.Find("use")) {
            const auto used = The<ResourceStore>().LoadReferenced(*use, AssetType::Of<ObjectTemplate>());
            const auto& usedTemplate = static_cast<const ObjectTemplate&>(*used);
            // Passes on the templates that the used one names, so that they count as named by the
            // template being loaded as well.
            for (const auto& named : usedTemplate.Named()) The<ResourceStore>().NoteNamed(named);
            object = usedTemplate.Copy();
        }
        Apply(map, *object);
        return object;
    }

    void Apply(const DataNode& map, SceneObject& object) {
        // Held back until the whole map is seen, since a later key may still add the component
        // meant: `speed` written above `Lift` reaches that Lift too. Being queued last, a
        // shorthand also wins over the same field in this map's component entries.
        std::vector<const DataNode*> shorthands;
        for (const DataNode& entry : map.Entries()) {
            const std::string& key = entry.Key();
            if (key == "use" || ReadProperty(entry, object)) continue;
            if (key == "children") {
                for (const DataNode& child : entry.Items()) object.Adopt(Make(child));
            } else if (key == "set") {
                // Reaches the children present at this point: those from the used template, and
                // those of a `children` key that stands earlier in the map.
                for (const DataNode& change : entry.Entries()) ApplyBelow(change, object);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                ApplyComponents(entry, object);
            } else {
                shorthands.push_back(&entry);
            }
        }
        for (const DataNode* entry : shorthands) ApplyShorthand(*entry, object);
    }

    void ApplyBelow(const DataNode& change, SceneObject& object) {
        SceneObject* child = object.FindChild(change.Key());
        if (!child) change.Fail(fmt::format("'{}' has no child '{}'", object.name, change.Key()));
        // Apply skips this key, so without the refusal it would be silently ignored here.
        if (const DataNode* use = change.Find("use")) use->Fail("'use' cannot stand under 'set'");
        Apply(change, *child);
    }

    /// The n-th map of a list goes to the object's n-th component of that class, which is added if there is none.
    void ApplyComponents(const DataNode& entry, SceneObject& object) {
        const TypeInfo* type = The<TypeRegistry>().Find(entry.Key());
        if (!type || !type->makeComponent) entry.Fail(fmt::format("unknown component '{}'", entry.Key()));
        // Listed before any are added, so the indices refer to what was there. With one component
        // present and a list of three maps, the first map changes it and the other two add new
        // ones.
        const std::vector<SceneComponent*> existing = type->ComponentsOn(object);
        const std::span<const DataNode> maps = entry.IsList() ? std::span(entry.Items()) : std::span(&entry, 1);
        for (std::size_t i = 0; i < maps.size(); ++i) {
            SceneComponent& component = i < existing.size() ? *existing[i] : object.AddComponent(type->makeComponent());
            // Recorded even for a map without fields, so that a component left at its defaults is
            // still checked for required ones.
            touched.push_back({&maps[i], type, &component});
            for (const DataNode& field : maps[i].Entries()) {
                if (field.Key() == "enabled") {
                    component.SetEnabled(field.Bool());
                } else {
                    assignments.push_back({&field, type, &component});
                }
            }
        }
    }

    /// A field written beside the object's own keys goes to every component of the object that has it.
    void ApplyShorthand(const DataNode& entry, SceneObject& object) {
        const std::size_t before = assignments.size();
        for (const auto& component : object.Components()) {
            const SceneComponent& existing = *component;
            const TypeInfo* type = The<TypeRegistry>().Find(typeid(existing));
            if (!type->fields.Find(entry.Key())) continue;
            assignments.push_back({&entry, type, component.get()});
            touched.push_back(assignments.back());
        }
        // Nothing was queued, so no component took the field.
        if (assignments.size() == before) {
            entry.Fail(fmt::format("neither the object nor its components have a field '{}'", entry.Key()));
        }
    }

    std::vector<Assignment> assignments;
    std::vector<Assignment> touched;
};

}  // namespace

std::unique_ptr<SceneObject> ReadObjectTree(const DataNode& document, const std::string& defaultName) {
    return ObjectReader().Read(document, defaultName);
}

}  // namespace engine
