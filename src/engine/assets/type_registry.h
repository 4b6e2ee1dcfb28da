#pragma once

#include <typeindex>

#include "engine/assets/fields.h"

namespace engine {

/// A component or data asset class that authored data can name.
struct TypeInfo {
    /// Those of exactly this class, in order.
    std::vector<SceneComponent*> ComponentsOn(const SceneObject& object) const;

    std::type_index type;
    const FieldList& fields;
    std::unique_ptr<SceneComponent> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;
};

/// Makes an asset of one type from a file that is not YAML. It reports a bad file with a DataError.
struct Importer {
    std::type_index type;
    std::string extension;
    std::shared_ptr<Asset> (*import)(const std::string& resourcePath, const std::string& file);
};

/// The classes that authored data can name, by their names without namespaces. Reached as `The<TypeRegistry>()`.
/// A component that is only ever added by code needs no entry, and is then left out of copies and saved files.
class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();

    template <class... Types>
    void Add() {
        (Add(InfoOf<Types>()), ...);
    }
    void AddImporter(Importer importer) { importers.push_back(std::move(importer)); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const std::vector<Importer>& Importers() const { return importers; }

private:
    template <class T>
    static TypeInfo InfoOf() {
        TypeInfo info{typeid(T), FieldsOf<T>()};
        if constexpr (std::is_base_of_v<SceneComponent, T>) {
            info.makeComponent = [] { return std::unique_ptr<SceneComponent>(new T()); };
        } else {
            info.makeAsset = [] { return std::shared_ptr<Asset>(static_cast<DataAsset*>(new T())); };
        }
        return info;
    }
    void Add(const TypeInfo& info);

    struct Tables;  // keeps the containers out of this much-included header
    std::unique_ptr<Tables> tables;
    std::vector<Importer> importers;
};

/// Makes a data asset of the class that the map's `type` names, or else of `assumed`.
std::shared_ptr<Asset> ReadDataAsset(const DataNode& map, const TypeInfo* assumed = nullptr);
DataNode WriteDataAsset(const Asset& asset, bool withType = true);
/// A new asset with the same authored fields; none if the class is no registered data asset.
std::shared_ptr<Asset> CopyDataAsset(const Asset& asset);

}  // namespace engine
