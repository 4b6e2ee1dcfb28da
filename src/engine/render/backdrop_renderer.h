#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class BackdropFit {
    /// Over the whole view.
    Stretch,
    /// Once, with its pivot at the anchor.
    Single,
    /// As an endless row through the anchor, which slides with the object's x relative to the camera.
    Repeat,
};

/// One layer of a backdrop. It keeps its place and size on the screen whatever the camera's height, zoom and aspect,
/// and cannot run out however far its object is moved.
class BackdropRenderer final : public Renderer {
public:
    static void Describe(Fields<BackdropRenderer>& fields);

    Color color;

private:
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    Picture CurrentPicture() const;
    float ScreenPixelsPerUnit() const;

    std::shared_ptr<Sprite> sprite;
    BackdropFit fit = BackdropFit::Repeat;
    /// A viewport point.
    Vec2 anchor{0.5f, 0};
    /// How many of the sprite's units fill the height of the view.
    float viewHeight = 18;
    /// Units a second by which a row slides on its own, as clouds do.
    float drift = 0;
};

}  // namespace engine
