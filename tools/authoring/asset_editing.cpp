/*
 * Changes authored YAML files through the engine's own objects rather than by editing text.
 * RunAuthoringCommand brings a template to life, runs a command on its components, writes the tree
 * back as YAML and reads that once more before the file is touched. CreateDataAsset writes a fresh
 * asset of a given class. Both end in ReplaceFile, and both throw before it when a check fails,
 * which leaves an existing file as it was.
 */
#include "authoring/asset_editing.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "authoring/error_collector.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/object_template.h"
#include "engine/assets/object_writer.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Enough for a hook to answer what another hook did in the frame before.
constexpr int kSettlingFrames = 3;

// Writes to a draft beside the target and renames it over the target, so a failed write leaves the
// old content in place.
void ReplaceFile(const std::string& file, const std::string& content) {
    const std::string draft = file + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    // Closing flushes what is still buffered, so the test comes after it to catch a full disk too.
    if (!stream) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + file);
    }
    fs::rename(draft, file);
}

// Stops at the first line without a leading #, even a blank one: '# a', a blank line and '# b'
// give '# a' alone.
std::string LeadingComments(const std::string& yaml) {
    std::istringstream lines(yaml);
    std::string comments;
    for (std::string line; std::getline(lines, line) && line.starts_with('#');) comments += line + '\n';
    return comments;
}

const NamedAction& FindCommand(const FieldList& fields, const std::string& name) {
    if (const NamedAction* command = FieldList::Find(fields.commands, name)) return *command;
    std::string offered;
    for (const NamedAction& command : fields.commands) offered += fmt::format(" '{}'", command.name);
    throw std::runtime_error(
        fmt::format("{} has no command '{}'; it offers{}", fields.typeName, name, offered.empty() ? " none" : offered));
}

void Settle(Engine& editor) {
    for (int i = 0; i < kSettlingFrames; ++i) editor.Frame(Clock::kStep);
}

}  // namespace

std::string RunAuthoringCommand(Engine& editor, const std::string& templatePath, const std::string& componentName,
                                const std::string& commandName) {
    const TypeInfo* type = The<TypeRegistry>().Find(componentName);
    if (!type || !type->makeComponent) throw std::runtime_error("there is no component class '" + componentName + "'");
    const NamedAction& command = FindCommand(type->fields, commandName);

    // Must exist before the template is instantiated, so that errors logged while it loads and
    // settles also stop the save.
    const ErrorCollector log;
    const auto source = The<ResourceStore>().Require<ObjectTemplate>(templatePath);
    const Ref<SceneObject> root = &Instantiate(source->Root());
    Settle(editor);

    // Collected before any command runs, as a command may add or destroy components. The Ref is
    // tested again before use because an earlier command may have destroyed its target.
    std::vector<Ref<SceneComponent>> targets;
    root->Visit([&](SceneObject& object) {
        for (SceneComponent* component : type->ComponentsOn(object)) targets.emplace_back(component);
    });
    if (targets.empty()) throw std::runtime_error(fmt::format("'{}' has no {}", templatePath, componentName));
    for (const Ref<SceneComponent>& target : targets) {
        if (target) command.run(*target, {});
    }
    Settle(editor);
    if (!log.Errors().empty())
        throw std::runtime_error(fmt::format("{}\nNothing was saved.", fmt::join(log.Errors(), "\n")));

    std::string file = The<ResourceStore>().FindFile(templatePath, ".yaml");
    const std::string yaml = LeadingComments(ReadTextFile(file)) + WriteObjectTree(*root).ToYaml();
    ReadObjectTree(DataNode::Parse(yaml, file + " (as changed, and not saved)"), root->name);  // it must load again
    ReplaceFile(file, yaml);
    return file;
}

std::string CreateDataAsset(const std::string& assetFolder, const std::string& typeName, const std::string& path) {
    const TypeInfo* type = The<TypeRegistry>().Find(typeName);
    if (!type || !type->makeAsset) throw std::runtime_error("there is no data asset class '" + typeName + "'");

    // Normalising first turns 'Skins/../../X' into '../X', so a look at the first element finds a
    // path that leaves the folder. An empty path has no filename, which ends the test before
    // begin() is dereferenced.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || !relative.has_filename() || *relative.begin() == ".." || relative == ".") {
        throw std::runtime_error("'" + path + "' is no resource path, such as Skins/Skin");
    }
    // The ending is appended, not replaced, so 'Skins/V1.2' becomes 'Skins/V1.2.yaml'.
    const fs::path file = fs::path(assetFolder) / (relative.string() + ".yaml");
    if (fs::exists(file)) throw std::runtime_error(file.string() + " exists already");
    fs::create_directories(file.parent_path());
    ReplaceFile(file, WriteDataAsset(*type->makeAsset()).ToYaml());
    return file;
}
