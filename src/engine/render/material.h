#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

/// How triangles meet what lies behind them: `Sprite` covers it by their alpha, `Additive` brightens it.
enum class Shader { Sprite, Additive };

inline constexpr Shader kDefaultSpriteShader = Shader::Sprite;

/// The shader with that member name, if there is one.
std::optional<Shader> FindShader(std::string_view name);
/// The type name of the render pipeline that the project settings select; empty when there is none.
const std::string& ActiveRenderPipeline();

/// What a mesh is drawn with. Renderers share it, so a change shows on all of them.
class Material final : public DataAsset {
public:
    static constexpr int kDefaultRenderQueue = 3000;
    static void Describe(Fields<Material>& fields);

    Material() = default;
    explicit Material(Shader materialShader) : shader(materialShader) {}

    Shader shader = kDefaultSpriteShader;
    std::shared_ptr<Texture> mainTexture;
    Color color;
    /// Decides between renderers of the same sorting layer and order; lower is further back.
    int renderQueue = kDefaultRenderQueue;
};

}  // namespace engine
