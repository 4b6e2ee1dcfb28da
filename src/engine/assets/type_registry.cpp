/*
 * Keeps the table of authored classes, searchable by name or C++ type, and uses it to read, write
 * and copy data assets through their field lists. A class has to be added before its assets can be
 * handled.
 */
#include "engine/assets/type_registry.h"

#include <map>

#include "engine/core/runtime.h"

namespace engine {

// `byType` points into `byName`, which works because std::map never moves its entries.
struct TypeRegistry::Tables {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::map<std::type_index, const TypeInfo*> byType;
};

std::vector<SceneComponent*> TypeInfo::ComponentsOn(const SceneObject& object) const {
    std::vector<SceneComponent*> found = object.GetComponents<SceneComponent>();
    // Only the exact class counts; components of derived classes are removed.
    std::erase_if(found, [this](const SceneComponent* component) { return type != typeid(*component); });
    return found;
}

TypeRegistry::TypeRegistry() : tables(std::make_unique<Tables>()) {}

// Defined here because the unique_ptr needs the complete Tables to destroy it.
TypeRegistry::~TypeRegistry() = default;

void TypeRegistry::Add(const TypeInfo& info) {
    // An existing entry is kept, so adding a class twice changes nothing, while a second class of
    // the same name throws.
    const TypeInfo& stored = tables->byName.emplace(info.fields.typeName, info).first->second;
    if (stored.type != info.type) throw std::logic_error("two authored classes are named " + info.fields.typeName);
    tables->byType.emplace(info.type, &stored);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto entry = tables->byName.find(name);
    return entry == tables->byName.end() ? nullptr : &entry->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto entry = tables->byType.find(type);
    return entry == tables->byType.end() ? nullptr : entry->second;
}

std::shared_ptr<Asset> ReadDataAsset(const DataNode& map, const TypeInfo* assumed) {
    const DataNode* typeName = map.Find("type");
    const TypeInfo* type = typeName ? The<TypeRegistry>().Find(typeName->Text()) : assumed;
    // A type written in the map takes precedence over the assumed one, and a class that cannot
    // make assets is refused.
    if (!type || !type->makeAsset) {
        typeName ? typeName->Fail("unknown data asset type '" + typeName->Text() + "'")
                 : map.Fail("expected a resource path");
    }
    std::shared_ptr<Asset> asset = type->makeAsset();
    for (const DataNode& entry : map.Entries()) {
        // The "type" entry is recognised by its address and skipped, as it is no field.
        if (&entry != typeName) type->fields.ReadEntry(entry, FieldOwner(*asset), {});
    }
    // Checks run after the last entry, when they can see the whole asset.
    type->fields.Check(map, FieldOwner(*asset));
    return asset;
}

DataNode WriteDataAsset(const Asset& asset, bool withType) {
    const TypeInfo* type = The<TypeRegistry>().Find(typeid(asset));
    if (!type) throw std::logic_error(FullTypeName(typeid(asset)) + " is no registered data asset");
    const DataNode fields = type->fields.Write(FieldOwner(asset), {}, nullptr, {});
    DataNode map = DataNode::Map();
    if (withType) map.Append("type", DataNode::Scalar(type->fields.typeName));
    for (const DataNode& entry : fields.Entries()) map.Append(entry);
    return map;
}

std::shared_ptr<Asset> CopyDataAsset(const Asset& asset) {
    const TypeInfo* type = The<TypeRegistry>().Find(typeid(asset));
    if (!type) return nullptr;
    std::shared_ptr<Asset> copy = type->makeAsset();
    type->fields.Copy(FieldOwner(asset), FieldOwner(*copy), {});
    return copy;
}

}  // namespace engine
