/*
 * Maps the project settings to their authored keys and checks layer and tag names against them. A
 * layer name becomes its position in the list, while a tag stays text.
 */
#include "engine/assets/project_settings.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace engine {

template <>
struct Codec<InstalledFile> {
    static void Read(const DataNode& node, InstalledFile& file, const DataScope&) {
        // Empty is none, as when the field is left out, and is what saving writes for that.
        std::error_code unreadable;
        // With the error_code overload, a path that cannot be examined counts as missing instead
        // of throwing a filesystem error.
        const bool missing = !node.Text().empty() && !std::filesystem::is_regular_file(node.Text(), unreadable);
        if (missing) node.Fail("there is no file " + node.Text());
        file.path = node.Text();
    }
    static DataNode Write(const InstalledFile& file, const DataScope&) { return DataNode::Scalar(file.path); }
};

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    fields.Add("scenes", &ProjectSettings::scenes);
    fields.Add("tags", &ProjectSettings::tags);
    fields.Add("layers", &ProjectSettings::layers);
    fields.Add("sortingLayers", &ProjectSettings::sortingLayers);
    fields.Add("renderPipeline", &ProjectSettings::renderPipeline);
    fields.Add("font", &ProjectSettings::font);
    fields.Add("icon", &ProjectSettings::icon);
    // The check yields the message to report, or an empty text when the settings pass.
    fields.Check([](const ProjectSettings& settings) {
        return settings.layers.empty() || settings.layers.size() > kLayerCount ? "there must be 1 to 32 layers" : "";
    });
}

int ProjectSettings::FindLayer(std::string_view name) const {
    // The position is the layer number: with "Default" and "Water" listed, "Water" gives 1. Of
    // duplicates, the first wins.
    const auto layer = std::ranges::find(layers, name);
    return layer == layers.end() ? -1 : static_cast<int>(layer - layers.begin());
}

int ProjectSettings::ReadLayer(const DataNode& name) const {
    const int layer = FindLayer(name.Text());
    if (layer < 0) name.Fail("the project settings list no layer '" + name.Text() + "'");
    return layer;
}

std::string ProjectSettings::ReadTag(const DataNode& name) const {
    // The untagged name is accepted without being listed.
    if (name.Text() != SceneObject::kUntagged && std::ranges::find(tags, name.Text()) == tags.end()) {
        name.Fail("the project settings list no tag '" + name.Text() + "'");
    }
    return name.Text();
}

}  // namespace engine
