/*
 * Makes this module's assets and components known to a type registry, together with the functions
 * that turn an .svg file into a Texture or a Sprite. The two importers are linked: a sprite is
 * built on the texture that the resource store gives for the same path.
 */
#include "engine/render/render_types.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/backdrop_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/render/scene_light_2d.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain_renderer.h"

namespace engine {
namespace {

std::shared_ptr<Asset> ImportTexture(const std::string& /*resourcePath*/, const std::string& file) {
    return std::make_shared<Texture>(file);
}

std::shared_ptr<Asset> ImportSprite(const std::string& resourcePath, const std::string& /*file*/) {
    return std::make_shared<Sprite>(The<ResourceStore>().Require<Texture>(resourcePath));
}

}  // namespace

// Both importers take .svg, and the type beside it tells them apart. Renderer itself is absent,
// being abstract; its subclasses are added instead.
void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Sprite, SpriteAtlas, Material, Mesh>();
    types.Add<SceneCamera, SpriteRenderer, MeshFilter, MeshRenderer, LineRenderer, SceneLight2D>();
    types.Add<TerrainRenderer, BackdropRenderer>();
    types.AddImporter({typeid(Texture), ".svg", ImportTexture});
    types.AddImporter({typeid(Sprite), ".svg", ImportSprite});
}

}  // namespace engine
