#pragma once

#include "engine/assets/data_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds the tree that a template or scene file describes, outside any scene. docs/data-format.md gives the format.
/// The root is called `defaultName` unless it names itself. Anything wrong is a DataError.
std::unique_ptr<SceneObject> ReadObjectTree(const DataNode& document, const std::string& defaultName);

}  // namespace engine
