#pragma once

#include <exception>
#include <map>

#include "engine/assets/data_node.h"
#include "engine/assets/references.h"

namespace engine {

struct Importer;
class ObjectTemplate;

/// The read-only authored files, addressed by their path without its extension: "Pieces/Coin".
/// Each is parsed once. Reached as `The<ResourceStore>()`.
class ResourceStore {
public:
    /// Where two folders hold the same path, the earlier one wins.
    explicit ResourceStore(std::vector<std::string> assetFolders) : folders(std::move(assetFolders)) {}

    /// None when no T is stored there. A faulty file is logged, and gives none too.
    template <class T = Asset>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, AssetType::Of<T>()));
    }

    /// As Load, but whatever is wrong is a DataError.
    template <class T = Asset>
    std::shared_ptr<T> Require(const std::string& path) {
        return std::static_pointer_cast<T>(Require(path, AssetType::Of<T>()));
    }

    std::shared_ptr<Asset> Load(const std::string& path, AssetType type);
    std::shared_ptr<Asset> Require(const std::string& path, AssetType type);
    /// As Require, for the path that `reference` holds; a dangling one fails at that node.
    std::shared_ptr<Asset> LoadReferenced(const DataNode& reference, AssetType type);

    /// The file behind a path with the given extension, or an empty text. A path cannot leave the asset folders.
    std::string FindFile(const std::string& path, std::string_view extension) const;

    /// Tells the template whose file is being read that one of its fields names `named`.
    void NoteNamed(std::shared_ptr<const ObjectTemplate> named);

private:
    struct Prefetched {
        DataNode document;
        std::exception_ptr failure;
    };

    std::shared_ptr<Asset> Find(const std::string& path, AssetType type, const DataNode* reference);
    /// The document in a YAML file, parsed ahead or now.
    DataNode Parsed(const std::string& file);
    /// Parses the files that `document` names on a few threads at once, when there are enough of them to be worth it.
    void PrefetchNamedBy(const DataNode& document);
    std::shared_ptr<Asset> Fetch(const std::string& path, const Importer* importer, const DataNode* reference);

    std::vector<std::string> folders;
    /// By file: parsed ahead, and not read yet.
    std::map<std::string, Prefetched> prefetched;
    /// Of each file being read, the outermost first: the templates that its fields name.
    std::vector<std::vector<std::shared_ptr<const ObjectTemplate>>> namedWhileReading;
    /// By path and importer, or none for YAML. An empty asset is one that is being loaded.
    std::map<std::pair<std::string, const Importer*>, std::shared_ptr<Asset>> loaded;
};

}  // namespace engine
