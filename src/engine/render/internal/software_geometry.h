#pragma once

#include <span>

#include <SDL.h>

namespace engine {

/// SDL_RenderGeometry for SDL's software renderer, which is slow at triangles and reads outside the texture for large
/// ones, as its arithmetic overflows. An upright rectangle is copied instead, and large triangles are split.
void RenderGeometryInSoftware(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                              std::span<const int> indexes);

}  // namespace engine
