#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class DataNode;
class Texture;

/// The path of a file outside the asset folders; empty for none. Authoring one that does not exist is an error.
struct InstalledFile {
    std::string path;
};

/// The names that all other authored data is checked against. Stored at the resource path "Project", and reached as
/// `The<ProjectSettings>()`.
class ProjectSettings final : public DataAsset {
public:
    static constexpr const char* kPath = "Project";
    static void Describe(Fields<ProjectSettings>& fields);

    /// The number of the layer, or -1.
    int FindLayer(std::string_view name) const;
    /// These two fail at the node unless the name is listed.
    int ReadLayer(const DataNode& name) const;
    std::string ReadTag(const DataNode& name) const;

    /// Resource paths by scene index.
    std::vector<std::string> scenes;
    std::vector<std::string> tags;
    std::vector<std::string> layers{"Default"};
    /// From back to front.
    std::vector<std::string> sortingLayers{"Default"};
    /// Empty for the built-in one.
    std::string renderPipeline;
    InstalledFile font;
    std::shared_ptr<Texture> icon;
};

}  // namespace engine
