#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_component.h"

namespace engine {

/// What the camera sees in this frame.
struct WorldView {
    Rect visible;
    Affine worldToScreen;
    /// Screen pixels to a world unit.
    float pixelsPerUnit = 1;
};

/// One of the project settings' sorting layers, authored by name.
struct SortingLayer {
    /// An unknown name is logged, and gives the layer "Default".
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;

    /// Counts from the layer "Default", which is 0; higher is nearer.
    int value = 0;
};

/// Base of whatever draws in the world. Renderers are drawn by sorting layer, then sorting order, then render queue,
/// then from far to near in z, and then in the order in which they entered the scene.
/// A subclass that overrides one of the hooks below calls the base's too.
class Renderer : public SceneComponent {
public:
    static void Describe(Fields<Renderer>& fields);

    bool RunsWhileEditing() const override { return true; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// Optional, but for a mesh. Gives the shader, the render queue and a tint.
    std::shared_ptr<Material> material;

protected:
    /// Around all that it draws. It is asked again only after its object has moved, or after BoundsChanged.
    virtual Rect WorldBounds() = 0;
    /// Called only while those bounds are in view. It must leave the scene alone.
    virtual void Draw(DrawList& list, const WorldView& view) = 0;
    /// Asks for the pictures that it will draw, ahead of time. Comes when it has entered the scene or been activated.
    virtual void Warm(const WorldView& /*view*/) {}

    void BoundsChanged();
    /// For one that changes shape all the time: WorldBounds is asked in every frame.
    bool boundsChangeEveryFrame = false;

    /// For drawing in its object's space or in the world's, with the material's shader and tint.
    Brush LocalBrush(const WorldView& view, const Picture& picture = {}, Color tint = {}) const;
    Brush WorldBrush(const WorldView& view, const Picture& picture = {}, Color tint = {}) const;
    /// The picture of a texture that is shown with `texturePixelsPerUnit`, at its object's scale.
    Picture PictureOf(const Texture& texture, float texturePixelsPerUnit, const WorldView& view) const;
    /// PictureOf, for Warm. Large art waits for as long as this renderer is inactive.
    void WarmPicture(const Texture& texture, float texturePixelsPerUnit, const WorldView& view) const;
    /// The world's rectangle around one in its object's space.
    Rect ToWorld(const Rect& local) const;

    void OnAssembled() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnMoved() override { BoundsChanged(); }

private:
    friend class WorldRenderer;

    /// What a Swelling on or above its object makes of it.
    float MostGrowth() const;

    int slot = -1;  // among the active renderers
    std::int64_t sequence = 0;
    bool boundsStale = false;
};

/// The upright rectangle around a mapped one.
Rect Transformed(const Rect& rect, const Affine& map);

}  // namespace engine
