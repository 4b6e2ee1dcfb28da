/*
 * Reads the size and the data attributes from an SVG's root tag, and paints the file at whatever
 * pixel size is wanted. The constructor parses and checks the tag without rasterising anything.
 * PictureAt looks for a kept rasterisation close enough to the wanted scale and otherwise
 * registers a new one with the PictureCache, whose painting callback goes through RasteriseFile.
 * Rasterise takes the same path directly and keeps nothing. Both re-read the file, so it must
 * still be there after loading.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <SDL_image.h>

#include "engine/assets/data_node.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/render/internal/sdl_backend.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

// A rasterisation serves until it would be blurred by magnifying, or ragged by shrinking.
constexpr float kMostMagnified = 1.3f;
constexpr float kMostShrunk = 2.4f;
constexpr float kLeastScale = 0.1f;

/// The start tag of an SVG file's root element.
class RootTag {
public:
    RootTag(const std::string& svg, const std::string& svgFile) : file(svgFile) {
        const std::size_t start = svg.find("<svg");
        // If there is no "<svg", `start` is npos, and a search from npos finds nothing either, so
        // the next check covers both cases.
        end = svg.find('>', start);
        if (end == std::string::npos) Fail("expected an <svg> element");
        line += static_cast<int>(std::count(svg.data(), svg.data() + start, '\n'));
        if (svg.find("</svg>", end) == std::string::npos) Fail("the <svg> element is never closed");
        text = svg.substr(start, end - start);
        // With one kind of space and one kind of quote, ValueStart can find an attribute by a
        // plain text search.
        std::ranges::replace_if(
            text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
        std::ranges::replace(text, '\'', '"');
    }

    /// Where its closing bracket stands in the file.
    std::size_t End() const { return end; }
    bool Has(const std::string& attribute) const { return ValueStart(attribute) != std::string::npos; }

    /// Leaves the numbers as they are if there is no such attribute.
    void Read(const std::string& attribute, std::initializer_list<float*> numbers) const {
        if (!Has(attribute)) return;
        const char* next = text.c_str() + ValueStart(attribute);
        bool sound = true;
        for (float* number : numbers) {
            // Reading stops at the first character that is not part of the number. "0.5 0.25"
            // fills two numbers and ends at the quote, while "12px" stops at the p and "1,2" at
            // the comma, and both fail below.
            const auto read = std::from_chars(next, text.c_str() + text.size(), *number);
            sound = sound && read.ec == std::errc() && std::isfinite(*number);
            next = read.ptr + std::strspn(read.ptr, " ");
        }
        if (!sound || *next != '"') Fail(fmt::format("'{}' must hold {} plain number(s)", attribute, numbers.size()));
    }

    [[noreturn]] void Fail(std::string_view message) const { throw DataError(file, line, message); }

private:
    std::size_t ValueStart(const std::string& attribute) const {
        // The leading space keeps `width` from being found inside `stroke-width`.
        const std::string opening = " " + attribute + "=\"";
        const std::size_t place = text.find(opening);
        return place == std::string::npos ? place : place + opening.size();
    }

    // A reference, so the file name passed in must outlive the tag. The SVG text need not, since
    // `text` is a copy.
    const std::string& file;
    std::string text;
    std::size_t end;
    int line = 1;
};

Bitmap RasteriseFile(const std::string& file, Vec2 size, int width, int height) {
    // Later attributes win. Stretched to whole pixels, a tile has no half-covered edge that would show as a seam.
    std::string svg = ReadTextFile(file);
    const RootTag root(svg, file);
    // Without a viewBox, a new width and height would change the canvas but not the scale of the
    // drawing. The original size then serves as the viewBox.
    const std::string viewBox = root.Has("viewBox") ? "" : fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    svg.insert(root.End(),
               fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none")", viewBox, width, height));

    // The stream reads `svg` in place, so the string must stay unchanged until the stream is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!surface || surface->w != width || surface->h != height) root.Fail("the picture cannot be rasterised");

    Bitmap bitmap(width, height);
    SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.bytes.data(), width * 4);
    return bitmap;
}

}  // namespace

Texture::Texture(std::string svgFile) : file(std::move(svgFile)) {
    const RootTag root(ReadTextFile(file), file);
    root.Read("width", {&size.x});
    root.Read("height", {&size.y});
    root.Read("data-pivot", {&pivot.x, &pivot.y});
    root.Read("data-border", {&border.left, &border.bottom, &border.right, &border.top});
    root.Read("data-pixels-per-unit", {&pixelsPerUnit});

    if (size.x < 1 || size.y < 1) root.Fail("the picture needs a width and a height of at least 1");
    if (pixelsPerUnit <= 0) root.Fail("'data-pixels-per-unit' must be positive");
    if (std::min({border.left, border.bottom, border.right, border.top}) < 0 || border.left + border.right > size.x ||
        border.bottom + border.top > size.y) {
        root.Fail("'data-border' does not fit the picture");
    }
}

Picture Texture::PictureAt(float scale) const {
    PictureCache& cache = The<PictureCache>();
    // Pictures kept under another generation of the cache are dropped before the search below can
    // return one.
    if (std::exchange(cacheGeneration, cache.Generation()) != cache.Generation()) rasterisations.clear();

    const float mostScale = PictureCache::kLargestSide / std::max(size.x, size.y);
    // Zero, negative and NaN scales all fail the comparison and become the least scale. The cap
    // comes last, so the longer side stays within the cache's limit even for a huge picture.
    scale = std::min(scale > kLeastScale ? scale : kLeastScale, mostScale);
    // Finds the smallest kept scale that is not magnified too much. For a wanted scale of 1, one
    // kept at 0.8 serves, one at 0.7 is too coarse, and one at 3 is too fine. A new entry goes in
    // front of the one found, which keeps the list ascending.
    auto nearest = std::ranges::lower_bound(rasterisations, scale / kMostMagnified, {}, &Rasterisation::scale);
    if (nearest == rasterisations.end() || nearest->scale > scale * kMostShrunk) {
        const glm::ivec2 pixels(glm::max(glm::round(size * scale), 1.0f));
        // The callback holds copies of the file name and size, so it does not depend on this
        // Texture when it runs.
        const Picture picture = cache.Add(
            pixels.x, pixels.y,
            [file = file, size = size, pixels] { return RasteriseFile(file, size, pixels.x, pixels.y); },
            PictureCache::PaintOn::AnyThread);
        nearest = rasterisations.insert(nearest, {scale, picture});
    }
    cache.MarkUsed(nearest->picture);
    return nearest->picture;
}

Bitmap Texture::Rasterise(int width, int height) const {
    return RasteriseFile(file, size, width, height);
}

}  // namespace engine
