#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace engine {

/// A white picture of one character.
struct GlyphImage {
    Picture picture;
    /// Where it goes, in ems from the pen on the baseline, y up. Without area for a blank.
    Rect box;
};

/// The project's typeface, reached as `The<Font>()`. Metrics are in ems: multiply them by the font size.
class Font {
public:
    /// Opens the file that the project settings name.
    Font();
    ~Font();

    float LineHeight() const;
    float CapHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// For text whose em is about `pixelSize` screen pixels. With an `outline`, in ems, it is the stroke that reaches
    /// so far beyond the letter: draw the strokes of a whole text first, and then its letters.
    /// An image may be kept for as long as `The<PictureCache>().Generation()` stays the same.
    GlyphImage Glyph(char32_t character, float pixelSize, float outline = 0) const;

private:
    struct Face;
    std::shared_ptr<Face> face;
};

}  // namespace engine
