#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace engine {

/// The margins that nine-slicing does not stretch.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// An SVG picture. Loading reads only its root element; it is rasterised when needed, near the size shown.
class Texture final : public Asset {
public:
    /// Throws a DataError.
    explicit Texture(std::string svgFile);

    /// As drawn, in the file's pixels.
    Vec2 Size() const { return size; }
    // From the attributes data-pivot, data-border and data-pixels-per-unit.
    Vec2 Pivot() const { return pivot; }
    const Border& Borders() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// For showing it at `scale` screen pixels to one of its own. Cheap, unless no rasterisation is near that scale.
    /// A picture that has been asked for is rasterised before the next frame is shown, so this also warms it up.
    Picture PictureAt(float scale) const;
    /// Paints it afresh, stretched to that size.
    Bitmap Rasterise(int width, int height) const;

private:
    struct Rasterisation {
        float scale = 1;
        Picture picture;
    };

    std::string file;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Border border;
    float pixelsPerUnit = 100;
    mutable std::vector<Rasterisation> rasterisations;  // by ascending scale
    mutable int cacheGeneration = -1;
};

}  // namespace engine
