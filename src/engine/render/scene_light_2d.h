#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A soft glow that brightens whatever is sorted behind it.
class SceneLight2D final : public Renderer {
public:
    static void Describe(Fields<SceneLight2D>& fields);

    /// 0 is off and 1 a clear glow.
    float intensity = 1;
    Color color;

private:
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;

    float radius = 3;
};

}  // namespace engine
