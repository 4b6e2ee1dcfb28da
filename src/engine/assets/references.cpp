/*
 * Translates between live pointers and the text that stands for them in authored data. Object
 * names go through Resolve in both directions: readers use it to find the target, and NameOf uses
 * it to prove that a candidate name leads back to the object. Component references and authored
 * calls add an ordinal or an action to such a name. Assets go another way: a map is read in place,
 * other nodes go to the resource store, and any template found is reported to the store.
 */
#include "engine/assets/references.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Objects = std::vector<const SceneObject*>;

/// The objects of that name nearest to the top of the tree.
Objects TopmostNamed(const SceneObject& tree, std::string_view name) {
    Objects found;
    // Searches one depth at a time and stops after the first depth with a match. Several results
    // therefore lie equally deep, which is what makes a name ambiguous.
    for (Objects level{&tree}, below; !level.empty() && found.empty(); level = std::exchange(below, {})) {
        for (const SceneObject* object : level) {
            if (object->name == name) found.push_back(object);
            for (const auto& child : object->Children()) below.push_back(child.get());
        }
    }
    return found;
}

/// What `path` could mean: nothing, one object, or several when it is ambiguous.
Objects Resolve(std::string_view path, const DataScope& scope) {
    // Data assets are read with an empty scope, where no object name can lead anywhere.
    if (!scope.object) return {};
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    Objects found;
    if (head == "self") found = {scope.object};
    // A leading slash leaves the head empty and starts at the root, which also keeps the search
    // below from running.
    if (slash == 0) found = {scope.root};
    // Widens the search from the object's own tree to its parent's, and ends after the root's. The
    // first tree with a match settles it, even if that match is ambiguous.
    for (const SceneObject* tree = scope.object; tree && found.empty();) {
        found = TopmostNamed(*tree, head);
        tree = tree == scope.root ? nullptr : tree->Parent();
    }
    // The rest of the path is followed only from a single start: "Lift/Rope" finds "Lift" by
    // search and "Rope" through FindChild. For "/" there is no rest, and the root is the answer.
    if (found.size() != 1 || slash == std::string_view::npos || path == "/") return found;
    const SceneObject* below = found.front()->FindChild(path.substr(slash + 1));
    return below ? Objects{below} : Objects{};
}

SceneObject& RequireObject(std::string_view path, const DataNode& place, const DataScope& scope) {
    const Objects found = Resolve(path, scope);
    if (found.empty()) place.Fail(fmt::format("there is no object '{}'", path));
    if (found.size() > 1) place.Fail(fmt::format("{} objects answer to '{}'", found.size(), path));
    return const_cast<SceneObject&>(*found.front());
}

std::string NameOf(const SceneObject& object, const DataScope& scope) {
    if (!scope.object) return object.name;
    if (&object == scope.object) return "self";
    if (&object == scope.root) return "/";
    // Ever longer paths, up to the one from the root.
    std::string path = object.name;
    // For a Rope in a Lift below the root this tries "Rope", then "Lift/Rope", then "/Lift/Rope",
    // and takes the first that resolves to exactly this object. At the root the empty prefix
    // supplies the leading slash.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Resolve(path, scope) == Objects{&object}) return path;
        path = fmt::format("{}/{}", above == scope.root ? "" : above->name, path);
        if (above == scope.root) break;
    }
    if (Resolve(path, scope) == Objects{&object}) return path;
    throw std::runtime_error(
        fmt::format("the reference from '{}' to '{}' cannot be saved: it lies outside the "
                    "template or shares its name with a sibling",
                    scope.object->name, object.name));
}

const std::vector<NamedAction>& ObjectActions() {
    // The downcasts hold because ReadAuthoredCall pairs these actions with the object itself as
    // target, and never with a component.
    static const std::vector<NamedAction> actions = {
        {"Activate", false, [](Tracked& o, const std::string&) { static_cast<SceneObject&>(o).SetActive(true); }},
        {"Deactivate", false, [](Tracked& o, const std::string&) { static_cast<SceneObject&>(o).SetActive(false); }},
        {"Destroy", false, [](Tracked& o, const std::string&) { static_cast<SceneObject&>(o).Destroy(); }}};
    return actions;
}

AuthoredCall ReadAuthoredCall(const DataNode& node, const DataScope& scope) {
    std::string_view text = node.Text();
    AuthoredCall call;
    // The argument is cut off before the dots are looked for, so it may contain dots itself. In
    // "Lift.Motor.Run(fast)" the bracket is at 14 of 20 characters, which leaves 20 - 14 - 2 = 4
    // for "fast".
    const std::size_t bracket = text.find('(');
    const bool hasArgument = bracket != std::string_view::npos && text.ends_with(')');
    if (hasArgument) {
        call.argument = text.substr(bracket + 1, text.size() - bracket - 2);
        text = text.substr(0, bracket);
    }
    const std::size_t firstDot = text.find('.');
    const std::size_t lastDot = text.rfind('.');
    if (firstDot == std::string_view::npos) node.Fail("expected Object.Action or Object.Component.Action");
    call.action = text.substr(lastDot + 1);

    SceneObject& object = RequireObject(text.substr(0, firstDot), node, scope);
    call.target = &object;
    const NamedAction* action = FieldList::Find(ObjectActions(), call.action);
    // Two different dots mean that a component is named between them. The first component of
    // exactly that class becomes the target, and its class's actions replace the object's.
    if (firstDot != lastDot) {
        const std::string_view typeName = text.substr(firstDot + 1, lastDot - firstDot - 1);
        const TypeInfo* type = The<TypeRegistry>().Find(typeName);
        const auto components = type ? type->ComponentsOn(object) : std::vector<SceneComponent*>();
        if (components.empty()) node.Fail(fmt::format("'{}' has no {}", object.name, typeName));
        call.target = components.front();
        action = FieldList::Find(type->fields.actions, call.action);
    }
    if (!action) node.Fail(fmt::format("'{}' has no action '{}'", text.substr(0, lastDot), call.action));
    // An argument that is missing and one that is not wanted are both errors, so a mistake shows
    // up on reading and not when the call runs.
    if (action->takesArgument != hasArgument) {
        node.Fail(fmt::format("'{}' takes {} argument", call.action, hasArgument ? "no" : "an"));
    }
    call.run = action->run;
    return call;
}

}  // namespace

SceneObject* ReadObjectReference(const DataNode& node, const DataScope& scope) {
    return node.IsNull() ? nullptr : &RequireObject(node.Text(), node, scope);
}

DataNode WriteObjectReference(const SceneObject* object, const DataScope& scope) {
    return object ? DataNode::Scalar(NameOf(*object, scope)) : DataNode();
}

SceneComponent* ReadComponentReference(const DataNode& node, const DataScope& scope, ComponentTest test,
                                       const std::type_info& type) {
    if (node.IsNull()) return nullptr;
    const std::string& text = node.Text();
    const std::size_t hash = text.find('#');
    const SceneObject& object = RequireObject(text.substr(0, hash), node, scope);
    int ordinal = 0;
    for (const auto& component : object.Components()) {
        if (!test(*component)) continue;
        // Without "#" the first component that passes is taken. For "Lift#2" the first one counts
        // as 1 and is passed over, and the second is returned; those that fail the test are not
        // counted.
        if (hash == std::string::npos || text.substr(hash + 1) == std::to_string(++ordinal)) return component.get();
    }
    node.Fail(fmt::format("'{}' has no {}", text, ShortTypeName(type)));
}

DataNode WriteComponentReference(const SceneComponent* component, const DataScope& scope, ComponentTest test) {
    if (!component) return {};
    // Counts the passing components ahead of this one, so the test has to be the one used for
    // reading or the numbers will not agree. The first is written without a suffix.
    int ordinal = 1;
    for (const auto& sibling : component->Object().Components()) {
        if (sibling.get() == component) break;
        if (test(*sibling)) ++ordinal;
    }
    return DataNode::Scalar(NameOf(component->Object(), scope) + (ordinal > 1 ? fmt::format("#{}", ordinal) : ""));
}

std::vector<AuthoredCall> ReadAuthoredCalls(const DataNode& node, const DataScope& scope) {
    std::vector<AuthoredCall> calls;
    for (const DataNode& item : node.Items()) calls.push_back(ReadAuthoredCall(item, scope));
    return calls;
}

DataNode WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, const DataScope& scope) {
    DataNode list = DataNode::List();
    for (const AuthoredCall& call : calls) {
        // A call without a target has nothing to name and is left out.
        if (!call.target) continue;
        // A target that is no component is taken to be an object, which are the two kinds that
        // ReadAuthoredCall stores.
        const auto* component = dynamic_cast<const SceneComponent*>(call.target.Get());
        const std::string target =
            component ? fmt::format("{}.{}", NameOf(component->Object(), scope), ShortTypeName(typeid(*component)))
                      : NameOf(static_cast<const SceneObject&>(*call.target), scope);
        const std::string argument = call.argument.empty() ? "" : fmt::format("({})", call.argument);
        list.Append(DataNode::Scalar(fmt::format("{}.{}{}", target, call.action, argument)));
    }
    return list;
}

std::shared_ptr<Asset> ReadAssetReference(const DataNode& node, AssetType type) {
    if (node.IsNull()) return nullptr;
    // The class that the field asks for is assumed for a map, so the map needs a "type" only to
    // choose another.
    std::shared_ptr<Asset> asset = node.IsMap() ? ReadDataAsset(node, The<TypeRegistry>().Find(*type.type))
                                                : The<ResourceStore>().LoadReferenced(node, type);
    if (!type.matches(asset.get())) node.Fail(fmt::format("expected a {}", ShortTypeName(*type.type)));
    // The cast gives null for other assets, which NoteNamed ignores.
    The<ResourceStore>().NoteNamed(std::dynamic_pointer_cast<const ObjectTemplate>(asset));
    return asset;
}

DataNode WriteAssetReference(const Asset* asset, AssetType type) {
    if (!asset) return {};
    // An asset with a path is written as that path, whatever its fields hold now.
    if (!asset->Path().empty()) return DataNode::Scalar(asset->Path());
    const TypeInfo* info = The<TypeRegistry>().Find(typeid(*asset));
    // The type is written only when the asset's class is not the requested one, since the reader
    // assumes the latter.
    return info ? WriteDataAsset(*asset, typeid(*asset) != *type.type) : DataNode();
}

}  // namespace engine
