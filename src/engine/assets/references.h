#pragma once

#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/assets/field_list.h"
#include "engine/core/event_slot.h"

namespace engine {

class SceneComponent;
using ComponentTest = bool (*)(const SceneComponent&);

// How authored data names other things. Each Read fails at the node when the name leads nowhere.
//
// An object is "self", or a name, which may be followed by a path: "Lift/Rope". A name is looked for in the referring
// object's own tree, then in its parent's, and so on outwards; the match nearest to the top of that tree wins.
// A path that starts with "/" starts at the root of the document.

SceneObject* ReadObjectReference(const DataNode& node, const DataScope& scope);
DataNode WriteObjectReference(const SceneObject* object, const DataScope& scope);

/// A component is named by its object: the first there that passes `test` or, as "Lift#2", the second.
SceneComponent* ReadComponentReference(const DataNode& node, const DataScope& scope, ComponentTest test,
                                       const std::type_info& type);
DataNode WriteComponentReference(const SceneComponent* component, const DataScope& scope, ComponentTest test);

/// A list of "Object.Component.Action", "Object.Component.Action(text)", and "Object.Activate", "Object.Deactivate"
/// or "Object.Destroy".
std::vector<AuthoredCall> ReadAuthoredCalls(const DataNode& node, const DataScope& scope);
DataNode WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, const DataScope& scope);

/// The kind of asset that a field or a caller asks for.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {&typeid(T), [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }};
    }

    const std::type_info* type;
    bool (*matches)(const Asset*);
};

/// An asset is named by its resource path. A data asset can also be written in place, as a map of its fields.
std::shared_ptr<Asset> ReadAssetReference(const DataNode& node, AssetType type);
/// An asset that was made at run time and is no registered data asset is written as none.
DataNode WriteAssetReference(const Asset* asset, AssetType type);

}  // namespace engine
