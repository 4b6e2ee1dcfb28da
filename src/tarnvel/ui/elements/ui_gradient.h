#pragma once

#include "engine/render/color_gradient.h"
#include "engine/ui/ui_graphic.h"

namespace Tarnvel {

enum class GradientType { Horizontal, Vertical };
/// How the gradient's colour combines with the graphic's.
enum class BlendMode { Override, Add, Multiply };

/// Fills its rectangle with a strip of quads, whose edges sample a gradient. The setters take effect with the next
/// rebuild of the mesh, and do not ask for one.
class UIGradient final : public engine::UiGraphic {
public:
    static void Describe(engine::Fields<UIGradient>& fields);

    const engine::ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(engine::ColorGradient gradient) { _effectGradient = std::move(gradient); }
    GradientType GetGradientType() const { return _gradientType; }
    void SetGradientType(GradientType type) { _gradientType = type; }
    BlendMode GetBlendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode) { _blendMode = mode; }
    int QuadCount() const { return _quadCount; }
    /// A count below 1 counts as 1.
    void SetQuadCount(int count) { _quadCount = count; }

    void FillMesh(engine::UiMesh& mesh) override;

private:
    void CalculateVertexes();
    void CalculateIndices();
    engine::Color BlendColor(engine::Color colorA, engine::Color colorB) const;

    engine::ColorGradient _effectGradient{.colorKeys = {{{0, 0, 0}, 0}, {{1, 1, 1}, 1}}};
    GradientType _gradientType = GradientType::Horizontal;
    BlendMode _blendMode = BlendMode::Multiply;
    int _quadCount = 1;
    int _ySize = 1;
    int _xSize = 1;
    // Of the last fill, whose room the next one reuses.
    std::vector<engine::Vertex> _vertexes;
    std::vector<int> _indices;
};

}  // namespace Tarnvel
