#include "engine/assets/project_settings.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    fields.Add("scenes", &ProjectSettings::scenes);
    fields.Add("tags", &ProjectSettings::tags);
    fields.Add("layers", &ProjectSettings::layers);
    fields.Add("sortingLayers", &ProjectSettings::sortingLayers);
    fields.Check([](const ProjectSettings& settings) {
        return settings.layers.empty() || settings.layers.size() > kLayerCount ? "there must be 1 to 32 layers" : "";
    });
}

int ProjectSettings::FindLayer(std::string_view name) const {
    const auto layer = std::ranges::find(layers, name);
    return layer == layers.end() ? -1 : static_cast<int>(layer - layers.begin());
}

int ProjectSettings::ReadLayer(const DataNode& name) const {
    const int layer = FindLayer(name.Text());
    if (layer < 0) name.Fail("the project settings list no layer '" + name.Text() + "'");
    return layer;
}

std::string ProjectSettings::ReadTag(const DataNode& name) const {
    if (name.Text() != SceneObject::kUntagged && std::ranges::find(tags, name.Text()) == tags.end()) {
        name.Fail("the project settings list no tag '" + name.Text() + "'");
    }
    return name.Text();
}

}  // namespace engine
