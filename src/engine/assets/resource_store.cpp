/*
 * Finds, reads and caches assets by path. Load, Require and LoadReferenced differ in how they
 * report a failure; all go through Find, which chooses the importers to try, and Fetch, which
 * reads one path with one importer or as YAML. Reading a file can lead back into the store for the
 * files it names, so an empty cache entry marks a load in progress and namedWhileReading works as
 * a stack. Files named by a YAML document may be parsed ahead in parallel, and Parsed hands out
 * each such result once.
 */
#include "engine/assets/resource_store.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/object_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log_sink.h"
#include "engine/core/parallel_work.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Parsing ahead on several threads pays for itself from this many files on.
constexpr std::size_t kLeastPrefetch = 4;

std::shared_ptr<Asset> ReadYamlAsset(const DataNode& document, const std::string& file) {
    // A document without a "type" is an object tree; its reader also gets the file's stem, "Coin"
    // for Pieces/Coin.yaml.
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
    // A class that has an importer but is not registered cannot be described in YAML, so no YAML
    // file is tried.
    if (exact != importers.end() && !describable) return Fetch(path, &*exact, reference);

    // A missing file gives null, which matches no type, so it falls through just like an asset of
    // another kind.
    if (auto asset = Fetch(path, nullptr, reference); type.matches(asset.get())) return asset;
    if (exact != importers.end()) return Fetch(path, &*exact, reference);
    // Reached for a type without an importer of its own, such as the base Asset: the first
    // importer whose result fits wins.
    for (const Importer& importer : importers) {
        if (auto asset = Fetch(path, &importer, reference); type.matches(asset.get())) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> ResourceStore::Fetch(const std::string& path, const Importer* importer,
                                            const DataNode* reference) {
    // The importer is part of the key, so a YAML asset and a picture can share a path.
    const auto key = std::pair(path, importer);
    if (const auto known = loaded.find(key); known != loaded.end()) {
        // An empty entry means that this very file is still being read further up the call stack,
        // so the reference closes a circle.
        if (!known->second && reference) reference->Fail(fmt::format("'{}' contains itself", path));
        return known->second;
    }
    const std::string file = FindFile(path, importer ? importer->extension : ".yaml");
    if (file.empty()) return nullptr;

    // The entry has to exist before reading starts, or a circle would recurse without end.
    // References into a std::map stay valid while nested loads insert more.
    std::shared_ptr<Asset>& asset = loaded[key];
    namedWhileReading.emplace_back();
    try {
        if (importer) {
            asset = importer->import(path, file);
        } else {
            const DataNode document = Parsed(file);
            PrefetchNamedBy(document);
            asset = ReadYamlAsset(document, file);
        }
    } catch (...) {
        namedWhileReading.pop_back();
        // Without this the failed path would look as if it were still loading, and later requests
        // could not try again.
        loaded.erase(key);
        throw;
    }
    // Templates keep the list gathered during their own read; for other assets it is dropped.
    if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(asset.get()))
        objectTemplate->named = std::move(namedWhileReading.back());
    namedWhileReading.pop_back();
    asset->path = path;
    return asset;
}

DataNode ResourceStore::Parsed(const std::string& file) {
    const auto ahead = prefetched.find(file);
    if (ahead == prefetched.end()) return DataNode::ParseFile(file);
    Prefetched parsed = std::move(ahead->second);
    prefetched.erase(ahead);
    // A failure from parsing ahead surfaces here, when the file is really asked for.
    if (parsed.failure) std::rethrow_exception(parsed.failure);
    return std::move(parsed.document);
}

void ResourceStore::PrefetchNamedBy(const DataNode& document) {
    // A name has a folder in it, like "Levels/1-1", and leads to a YAML file that nobody has read yet.
    std::vector<std::string> files;
    // A lambda cannot call itself by name, so it is passed to itself as `self`.
    const auto gather = [&](const auto& self, const DataNode& node) -> void {
        if (node.IsScalar()) {
            const std::string& text = node.Text();
            if (text.find('/') == std::string::npos || text.find(' ') != std::string::npos) return;
            if (loaded.contains({text, nullptr})) return;
            std::string file = FindFile(text, ".yaml");
            if (!file.empty() && !prefetched.contains(file) && std::ranges::find(files, file) == files.end())
                files.push_back(std::move(file));
        } else if (node.IsList() || node.IsMap()) {
            for (const DataNode& inner : node.IsList() ? node.Items() : node.Entries()) self(self, inner);
        }
    };
    gather(gather, document);
    // Three files are left for Parsed to read when needed; four are parsed at once.
    if (files.size() < kLeastPrefetch) return;

    std::vector<Prefetched> parsed(files.size());
    // Each task writes only to its own slot, so no lock is needed. Exceptions are kept in the
    // slot, because a text that merely resembles a path may never be loaded.
    ParallelWork(files.size(), [&](std::size_t i) {
        try {
            parsed[i].document = DataNode::ParseFile(files[i]);
        } catch (...) {
            parsed[i].failure = std::current_exception();
        }
    });
    for (std::size_t i = 0; i < files.size(); ++i) prefetched.emplace(std::move(files[i]), std::move(parsed[i]));
}

void ResourceStore::NoteNamed(std::shared_ptr<const ObjectTemplate> named) {
    if (namedWhileReading.empty() || !named) return;
    // The innermost file being read is the one whose field names the template.
    auto& list = namedWhileReading.back();
    if (std::ranges::find(list, named) == list.end()) list.push_back(std::move(named));
}

std::string ResourceStore::FindFile(const std::string& path, std::string_view extension) const {
    // The extension is appended, not replaced, so "Levels/v1.2" becomes "Levels/v1.2.yaml".
    const fs::path relative = path + std::string(extension);
    const auto wanders = [](const fs::path& step) { return step == ".." || step == "."; };
    // Joining a folder with an absolute path would discard the folder.
    if (relative.is_absolute() || std::ranges::any_of(relative, wanders)) return {};
    for (const std::string& folder : folders) {
        std::error_code unreadable;
        if (fs::is_regular_file(folder / relative, unreadable)) return (folder / relative).string();
    }
    return {};
}

}  // namespace engine
