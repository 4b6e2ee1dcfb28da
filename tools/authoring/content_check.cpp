/*
 * Loads the content below the given folders and gathers what goes wrong into one report.
 * CheckContent walks the files, then the project's scenes and the font, running these checks
 * through a wrapper that turns an exception into a fault and goes on. Templates that loaded are
 * collected on the way and handed to CheckGameRules last, since its rules compare templates with
 * one another.
 */
#include "authoring/content_check.h"

#include <filesystem>
#include <set>

#include "authoring/error_collector.h"
#include "authoring/game_check.h"
#include "engine/assets/object_template.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kTrialSide = 32;

/// Adds a template to `templates`.
void CheckFile(const fs::path& file, const std::string& path, std::vector<std::shared_ptr<ObjectTemplate>>& templates) {
    if (file.extension() == ".yaml") {
        // Other kinds of YAML asset give null here: they have been loaded, and the game's rules do
        // not look at them.
        const auto asset = std::dynamic_pointer_cast<ObjectTemplate>(The<ResourceStore>().Require(path));
        if (asset) templates.push_back(asset);
        return;
    }
    bool known = false;
    for (const Importer& importer : The<TypeRegistry>().Importers()) {
        if (importer.extension != file.extension()) continue;
        known = true;
        const std::shared_ptr<Asset> asset = importer.import(path, file);
        // Loading a picture reads only its root element.
        if (const auto* texture = dynamic_cast<Texture*>(asset.get())) texture->Rasterise(kTrialSide, kTrialSide);
    }
    if (!known) throw DataError(file.string(), 1, "nothing can load a file of this kind");
}

void CheckScene(const std::string& path) {
    if (The<ResourceStore>().Load<ObjectTemplate>(path)) return;
    throw std::runtime_error(fmt::format("{}: the scene '{}' cannot be loaded",
                                         The<ResourceStore>().FindFile(ProjectSettings::kPath, ".yaml"), path));
}

// Directory iteration has no fixed order, so the sorted set keeps the faults in the same order
// from run to run.
std::set<fs::path> FilesBelow(const std::string& folder) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !entry.path().filename().string().starts_with('.')) files.insert(entry);
    }
    return files;
}

}  // namespace

ContentReport CheckContent(const std::vector<std::string>& assetFolders) {
    // Also takes in errors the engine logs while it lives, so it is made before the first load.
    ErrorCollector faults;
    const auto attempt = [&faults](auto check) {
        try {
            check();
        } catch (const std::exception& error) {
            faults.Add(error.what());
        }
    };

    int files = 0;
    std::vector<std::shared_ptr<ObjectTemplate>> templates;
    for (const std::string& folder : assetFolders) {
        for (const fs::path& file : FilesBelow(folder)) {
            // For the folder Assets, Assets/Levels/A.yaml becomes Levels/A, with forward slashes
            // on each platform.
            const std::string path = file.lexically_relative(folder).replace_extension().generic_string();
            attempt([&] { CheckFile(file, path, templates); });
            ++files;
        }
    }
    for (const std::string& scene : The<ProjectSettings>().scenes) attempt([&] { CheckScene(scene); });
    // Asked for just so that an exception from making it becomes a fault.
    attempt([] { The<Font>(); });
    for (const std::string& fault : CheckGameRules(templates)) faults.Add(fault);
    return {files, faults.Errors()};
}
