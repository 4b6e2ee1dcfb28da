#include "engine/assets/resource_store.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/object_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<Asset> ReadYamlAsset(const std::string& file) {
    const DataNode document = DataNode::ParseFile(file);
    if (document.Find("type")) return ReadDataAsset(document);
    return std::make_shared<ObjectTemplate>(ReadObjectTree(document, fs::path(file).stem().string()));
}

std::string Missing(const std::string& path, AssetType type) {
    return fmt::format("there is no {} at '{}'", ShortTypeName(*type.type), path);
}

}  // namespace

std::shared_ptr<Asset> ResourceStore::Load(const std::string& path, AssetType type) {
    try {
        return Find(path, type, nullptr);
    } catch (const DataError& error) {
        LogSink::Error("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> ResourceStore::Require(const std::string& path, AssetType type) {
    if (auto asset = Find(path, type, nullptr)) return asset;
    throw DataError(folders.empty() ? path : folders.back() + "/" + path, 1, Missing(path, type));
}

std::shared_ptr<Asset> ResourceStore::LoadReferenced(const DataNode& reference, AssetType type) {
    if (auto asset = Find(reference.Text(), type, &reference)) return asset;
    reference.Fail(Missing(reference.Text(), type));
}

std::shared_ptr<Asset> ResourceStore::Find(const std::string& path, AssetType type, const DataNode* reference) {
    // An exact importer comes first, so that a sprite described in YAML can name the picture of the same path.
    const std::vector<Importer>& importers = The<TypeRegistry>().Importers();
    const auto exact = std::ranges::find(importers, std::type_index(*type.type), &Importer::type);
    const bool describable = The<TypeRegistry>().Find(*type.type) != nullptr;
    if (exact != importers.end() && !describable) return Fetch(path, &*exact, reference);

    if (auto asset = Fetch(path, nullptr, reference); type.matches(asset.get())) return asset;
    if (exact != importers.end()) return Fetch(path, &*exact, reference);
    for (const Importer& importer : importers) {
        if (auto asset = Fetch(path, &importer, reference); type.matches(asset.get())) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> ResourceStore::Fetch(const std::string& path, const Importer* importer,
                                            const DataNode* reference) {
    const auto key = std::pair(path, importer);
    if (const auto known = loaded.find(key); known != loaded.end()) {
        if (!known->second && reference) reference->Fail(fmt::format("'{}' contains itself", path));
        return known->second;
    }
    const std::string file = FindFile(path, importer ? importer->extension : ".yaml");
    if (file.empty()) return nullptr;

    std::shared_ptr<Asset>& asset = loaded[key];
    namedWhileReading.emplace_back();
    try {
        asset = importer ? importer->import(path, file) : ReadYamlAsset(file);
    } catch (...) {
        namedWhileReading.pop_back();
        loaded.erase(key);
        throw;
    }
    if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(asset.get()))
        objectTemplate->named = std::move(namedWhileReading.back());
    namedWhileReading.pop_back();
    asset->path = path;
    return asset;
}

void ResourceStore::NoteNamed(std::shared_ptr<const ObjectTemplate> named) {
    if (namedWhileReading.empty() || !named) return;
    auto& list = namedWhileReading.back();
    if (std::ranges::find(list, named) == list.end()) list.push_back(std::move(named));
}

std::string ResourceStore::FindFile(const std::string& path, std::string_view extension) const {
    const fs::path relative = path + std::string(extension);
    const auto wanders = [](const fs::path& step) { return step == ".." || step == "."; };
    if (relative.is_absolute() || std::ranges::any_of(relative, wanders)) return {};
    for (const std::string& folder : folders) {
        std::error_code unreadable;
        if (fs::is_regular_file(folder / relative, unreadable)) return (folder / relative).string();
    }
    return {};
}

}  // namespace engine
