#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes this folder's components and data assets known to authored data.
void RegisterPieceTypes(engine::TypeRegistry& types);
