#pragma once

#include <functional>
#include <limits>
#include <span>

#include "engine/assets/data_node.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// Where a value is being read or written: references to objects are named as seen from `object`.
/// Data assets have no object.
struct DataScope {
    const SceneObject* object = nullptr;
    /// The root of the document, beyond which no name reaches.
    const SceneObject* root = nullptr;
};

/// Pairs the objects and components of a tree with their copies.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy);
    /// The copy; what lies outside the tree stays as it is.
    Tracked* Remap(Tracked* original) const;

private:
    mutable std::vector<std::pair<const Tracked*, Tracked*>> pairs;
    mutable bool sorted = true;
};

/// How to read, write and copy a value of one type, with that type erased.
struct ValueOps {
    void (*read)(const DataNode& node, void* value, const DataScope& scope);
    DataNode (*write)(const void* value, const DataScope& scope);
    void (*copy)(const void* from, void* to, const CloneMap& map);
};

/// The address by which a FieldList knows a record, component or asset.
template <class T>
void* FieldOwner(const T& owner) {
    using Root = std::conditional_t<std::is_base_of_v<Tracked, T>, Tracked, T>;
    return const_cast<Root*>(static_cast<const Root*>(&owner));
}

struct Field {
    /// The number must lie within these bounds.
    Field& Range(float least, float most = std::numeric_limits<float>::max());
    /// The reference or asset must be given.
    Field& Required();

    std::string name;
    const ValueOps* ops;
    std::function<void*(void* owner)> locate;
    bool ranged = false;
    bool required = false;
    float min = 0, max = 0;
};

/// An operation that authored data can name: the target of an event link, or an authoring command.
struct NamedAction {
    std::string name;
    bool takesArgument;
    std::function<void(Tracked& owner, const std::string& argument)> run;
};

/// What a type's Describe lists. The one list serves loading, cloning, saving and checking.
struct FieldList {
    const Field* Find(std::string_view name) const;
    static const NamedAction* Find(std::span<const NamedAction> among, std::string_view name);

    /// Sets one field from an entry of a map, leaving the others as they are. An unknown name is an error.
    void ReadEntry(const DataNode& entry, void* owner, const DataScope& scope) const;
    /// ReadEntry for every entry, then Check.
    void Read(const DataNode& map, void* owner, const DataScope& scope) const;
    /// Fails at `place` if a required field is empty or one of the type's own checks finds a problem.
    void Check(const DataNode& place, void* owner) const;
    /// The fields that differ from those of `baseline`; without one, all of them.
    DataNode Write(void* owner, const DataScope& scope, void* baseline, const DataScope& baselineScope) const;
    void Copy(void* from, void* to, const CloneMap& map) const;

    std::string typeName;
    std::vector<Field> fields;
    std::vector<NamedAction> actions;
    std::vector<NamedAction> commands;
    std::vector<std::function<std::string(void* owner)>> checks;
};

}  // namespace engine
