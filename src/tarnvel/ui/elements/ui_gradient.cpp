#include "tarnvel/ui/elements/ui_gradient.h"

#include "engine/assets/fields.h"

namespace Tarnvel {

using namespace engine;

namespace {

Color ToEightBits(Color color) {
    const auto [r, g, b, a] = color.Bytes();
    const auto unit = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {unit(r), unit(g), unit(b), unit(a)};
}

}  // namespace

void UIGradient::Describe(Fields<UIGradient>& fields) {
    fields.Include<UiGraphic>();
    fields.Add("_effectGradient", &UIGradient::_effectGradient);
    fields.Add("_gradientType", &UIGradient::_gradientType);
    fields.Add("_blendMode", &UIGradient::_blendMode);
    fields.Add("_quadCount", &UIGradient::_quadCount).Range(1, 100);
}

void UIGradient::FillMesh(UiMesh& mesh) {
    if (!DrawRoot()) return UiGraphic::FillMesh(mesh);
    const int quads = std::max(_quadCount, 1);
    const bool horizontal = _gradientType == GradientType::Horizontal;
    _xSize = horizontal ? quads : 1;
    _ySize = horizontal ? 1 : quads;
    CalculateVertexes();
    CalculateIndices();
    mesh.vertices = _vertexes;
    mesh.indices = _indices;
}

void UIGradient::CalculateVertexes() {
    const Rect rect = PixelAdjustedRect();
    const Vec2 quads(_xSize, _ySize);
    const int axis = _gradientType == GradientType::Horizontal ? 0 : 1;
    _vertexes.clear();
    for (int row = 0; row <= _ySize; ++row) {
        for (int column = 0; column <= _xSize; ++column) {
            const Vec2 corner(column, row);
            const Color color = BlendColor(GetColor(), _effectGradient.Evaluate(corner[axis] / quads[axis]));
            _vertexes.push_back({.position = rect.min + rect.Size() / quads * corner, .color = ToEightBits(color)});
        }
    }
}

void UIGradient::CalculateIndices() {
    _indices.clear();
    for (int row = 0; row < _ySize; ++row) {
        for (int column = 0; column < _xSize; ++column) {
            const int bottomLeft = row * (_xSize + 1) + column;
            const int topLeft = bottomLeft + _xSize + 1;
            _indices.insert(_indices.end(),
                            {bottomLeft, topLeft, bottomLeft + 1, bottomLeft + 1, topLeft, topLeft + 1});
        }
    }
}

Color UIGradient::BlendColor(Color colorA, Color colorB) const {
    if (_blendMode == BlendMode::Add) return colorA + colorB;
    if (_blendMode == BlendMode::Multiply) return colorA * colorB;
    return colorB;
}

}  // namespace Tarnvel
