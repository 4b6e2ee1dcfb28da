/*
 * Turns a graphic's rectangle and colours into triangles for a draw list. Draw works out the
 * transform and the detail, decides whether the last painting is stale and hands all that to the
 * virtual Paint; the base's rebuilds its kept mesh only when it is stale. Tint and alpha travel in
 * the brush and leave the mesh alone, while the colour is part of its vertices.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// 1 up to a little above life size, and then in steps of a half.
float SteadyScale(const Affine& world) {
    // The lengths of the transformed axes give the scale even when the object is turned in the
    // plane. 1.2 becomes round(2.4) / 2 = 1, 1.3 becomes round(2.6) / 2 = 1.5, and 0.4 is raised
    // to 1.
    const float scale = std::max(glm::length(Vec2(world.x)), glm::length(Vec2(world.y)));
    return std::max(1.0f, std::round(scale * 2) / 2);
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Rect& rect, Color color) {
    // Indices count from the vertices already there, so that one mesh can hold several quads.
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({rect.min + rect.Size() * corner, corner, color});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void UiGraphic::Describe(Fields<UiGraphic>& fields) {
    fields.Add("color", &UiGraphic::color);
    fields.Add("takesPointer", &UiGraphic::takesPointer);
}

void UiGraphic::SetColor(Color newColor) {
    if (std::exchange(color, newColor) != newColor) MarkMeshDirty();
}

UiDrawRoot* UiGraphic::DrawRoot() const {
    return Object().GetComponentInParent<UiDrawRoot>();
}

Rect UiGraphic::PixelAdjustedRect() const {
    const UiRect& own = OwnRect();
    if (Object().WorldRotation() != Rotation() || !DrawRoot()) return own.LocalRect();
    // A corner that can't be mapped back from the screen stays unrounded.
    const auto snap = [&own](Vec2 p) { return own.ScreenToLocal(glm::round(own.LocalToScreen(p))).value_or(p); };
    return {snap(own.LocalRect().min), snap(own.LocalRect().max)};
}

void UiGraphic::FillMesh(UiMesh& mesh) {
    mesh.AddQuad(OwnRect().LocalRect(), color);
}

void UiGraphic::Draw(DrawList& list, float pixelsPerUnit, float alpha) {
    const Affine& world = Object().LocalToWorld();
    const Affine toScreen{world.x * pixelsPerUnit, world.y * pixelsPerUnit, world.z, world.origin * pixelsPerUnit};
    const float detail = pixelsPerUnit * SteadyScale(world);
    const Rect area = OwnRect().LocalRect();
    // The exchange has to come first: behind another true condition it would be skipped, and the
    // flag left set would cause a second rebuild.
    const bool dirty = std::exchange(meshDirty, false) || area != paintedRect || detail != paintedDetail;
    paintedRect = area;
    paintedDetail = detail;
    Painting painting{list, {.toScreen = toScreen, .tint = tint.WithAlpha(tint.a * alpha)}, detail, dirty};
    Paint(painting);
}

void UiGraphic::Warm(float pixelsPerUnit) {
    WarmPictures(pixelsPerUnit * SteadyScale(Object().LocalToWorld()));
}

void UiGraphic::OnAssembled() {
    UiElement::OnAssembled();
    The<UiSystem>().Warm(*this);
}

void UiGraphic::Paint(Painting& painting) {
    if (painting.dirty) {
        ownMesh.Clear();
        FillMesh(ownMesh);
    }
    if (!ownMesh.indices.empty()) painting.list.AddTriangles(painting.brush, ownMesh.vertices, ownMesh.indices);
}

}  // namespace engine
