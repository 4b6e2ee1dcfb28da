#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace engine {

class UiDrawRoot;

/// Untextured triangles in a graphic's own space.
struct UiMesh {
    void Clear();
    void AddQuad(const Rect& rect, Color color);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// Base of whatever a draw root draws. For a shape of your own, override FillMesh.
class UiGraphic : public UiElement {
public:
    static void Describe(Fields<UiGraphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color newColor);
    /// Multiplies all that it draws; a control shows its state with it.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    /// The nearest draw root on or above its object, if any.
    UiDrawRoot* DrawRoot() const;
    /// Its rectangle with the edges on whole pixels, unless it is turned.
    Rect PixelAdjustedRect() const;

    /// Fills the empty mesh; the base's with one quad of its colour. It is called again when the rectangle, the
    /// colour or the screen's scale has changed, and after MarkMeshDirty.
    virtual void FillMesh(UiMesh& mesh);
    void MarkMeshDirty() { meshDirty = true; }

    void Draw(DrawList& list, float pixelsPerUnit, float alpha);
    /// Asks for the pictures that Draw would ask for, hidden or not. The UI system calls it once the graphic has
    /// entered the scene, so that showing it later needs nothing new.
    void Warm(float pixelsPerUnit);

    /// Whether its rectangle stops pointers.
    bool takesPointer = true;

protected:
    struct Painting {
        DrawList& list;
        /// From its own space, with the tint and the alpha of its groups.
        Brush brush;
        /// Pixels to a unit, for choosing pictures. It stays the same while a tween swells or shrinks the object.
        float detail = 1;
        /// Whether what was kept from the last painting is out of date.
        bool dirty = true;
    };

    /// The base's draws the mesh.
    virtual void Paint(Painting& painting);
    /// For Warm: asks for the pictures that Paint shows at `detail`.
    virtual void WarmPictures(float /*detail*/) {}

    void OnAssembled() override;

private:
    Color color;
    Color tint;
    UiMesh ownMesh;
    Rect paintedRect;
    float paintedDetail = 0;
    bool meshDirty = true;
};

/// Draws nothing, and takes pointers like any graphic.
class UiHitArea final : public UiGraphic {
private:
    void Paint(Painting&) override {}
};

}  // namespace engine
