#pragma once

#include "engine/assets/data_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The document from which ReadObjectTree builds this tree again. Only what differs from the defaults is written, and
/// a copy of a template stays a `use` with overrides unless it has lost something that the template has.
DataNode WriteObjectTree(const SceneObject& root);

}  // namespace engine
