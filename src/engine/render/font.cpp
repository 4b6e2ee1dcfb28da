/*
 * Measures glyphs once at a large size and gives the results in ems, and has glyph pictures
 * painted at a limited set of pixel sizes. Glyph picks the size, works out the pixel box from the
 * measured one and leaves a job with the picture cache, which calls PaintGlyph when the pixels are
 * needed. Measures, kerning and images are each kept in the shared Face after the first request.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/assets/project_settings.h"
#include "engine/core/runtime.h"
#include "engine/render/internal/sdl_backend.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

/// The size at which metrics are taken: large, as they come in whole pixels.
constexpr int kMeasuringSize = 1000;
/// Sizes are rounded up to so many steps between one size and its double, so that labels share their glyphs.
constexpr float kSizesPerOctave = 5;
constexpr float kLeastSize = 8;
constexpr float kMostSize = 400;

struct FontCloser {
    // TTF_Init counts its calls, so each open font holds one of them and gives it back here, after
    // the font itself is closed.
    void operator()(TTF_Font* font) const {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};
using FontPointer = std::unique_ptr<TTF_Font, FontCloser>;

FontPointer OpenFont(const std::string& file) {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot set up fonts: {}", TTF_GetError()));
    FontPointer font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) {
        // The message is put together before TTF_Quit, while the error is still that of the failed
        // opening.
        const std::string problem = fmt::format("cannot open the font '{}': {}", file, TTF_GetError());
        TTF_Quit();
        throw std::runtime_error(problem);
    }
    // Hinting would bend outlines to the pixel grid of one size, and measures taken at 1000 would
    // not scale to the others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

float Ems(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

/// A glyph at one size. The box is in pixels from the pen, y up.
struct GlyphPlan {
    char32_t character;
    int size, outline;
    glm::ivec2 min, max;
};

Bitmap PaintGlyph(TTF_Font* font, const GlyphPlan& plan) {
    // The metrics and the ascent are wanted for the bare letter, so the outline of the previous
    // glyph has to go first. The stroke is added to the pen by hand.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, plan.size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, plan.character, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(top, TTF_FontAscent(font))) + plan.outline;
    TTF_SetFontOutline(font, plan.outline);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, plan.character, {255, 255, 255, 255}));

    Bitmap bitmap(plan.max.x - plan.min.x, plan.max.y - plan.min.y);
    if (!surface) return bitmap;
    // Lays the surface's pen on the bitmap's pen, with y turned downwards. If the box begins at x
    // = -3 and the surface has its pen at 2, the surface starts in column 1.
    SDL_Rect place{-plan.min.x - pen.x, plan.max.y - pen.y, 0, 0};
    // Copies alpha as it is instead of blending it with the bitmap.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), nullptr, SurfaceOver(bitmap).get(), &place);
    return bitmap;
}

}  // namespace

struct Font::Face {
    struct Metrics {
        Rect box;
        float advance = 0;
    };

    const Metrics& Measure(char32_t character) {
        const auto [entry, isNew] = metrics.try_emplace(character);
        if (isNew) {
            int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
            TTF_GlyphMetrics32(measuring.get(), character, &left, &right, &bottom, &top, &advance);
            entry->second = {{{Ems(left), Ems(bottom)}, {Ems(right), Ems(top)}}, Ems(advance)};
        }
        return entry->second;
    }

    FontPointer measuring;
    // A handle of its own, as PaintGlyph changes its size and outline, which would upset the
    // measures. For the same reason no two glyphs may be painted with it at once.
    FontPointer painting;
    std::unordered_map<char32_t, Metrics> metrics;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
    std::map<std::tuple<char32_t, int, int>, GlyphImage> images;
    int cacheGeneration = -1;
};

Font::Font() {
    const std::string& file = The<ProjectSettings>().font.path;
    face = std::make_shared<Face>(Face{.measuring = OpenFont(file), .painting = OpenFont(file)});
}

Font::~Font() = default;

float Font::LineHeight() const {
    return Ems(TTF_FontLineSkip(face->measuring.get()));
}

float Font::CapHeight() const {
    return face->Measure(U'H').box.max.y;
}

float Font::Advance(char32_t character) const {
    return face->Measure(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = face->kerning.try_emplace({left, right});
    if (isNew) entry->second = Ems(TTF_GetFontKerningSizeGlyphs32(face->measuring.get(), left, right));
    return entry->second;
}

GlyphImage Font::Glyph(char32_t character, float pixelSize, float outline) const {
    PictureCache& cache = The<PictureCache>();
    // A new generation makes the kept pictures invalid. The exchange stores the new number in the
    // same step.
    if (std::exchange(face->cacheGeneration, cache.Generation()) != cache.Generation()) face->images.clear();

    const float octaves = std::log2(pixelSize > kLeastSize ? std::min(pixelSize, kMostSize) : kLeastSize);
    // For 30 pixels, log2 is 4.91, times 5 is 24.5, rounded up 25, which gives a size of 32. For
    // 33 pixels it is 37. The limit applies before the rounding, so 400 becomes 446.
    const float size = std::round(std::exp2(std::ceil(octaves * kSizesPerOctave) / kSizesPerOctave));
    const float stroke = outline > 0 ? std::max(1.0f, std::round(std::min(outline, 0.5f) * size)) : 0;
    GlyphPlan plan{character, static_cast<int>(size), static_cast<int>(stroke)};
    const auto [entry, isNew] = face->images.try_emplace({character, plan.size, plan.outline});
    if (!isNew) return entry->second;

    const Rect& box = face->Measure(character).box;
    // A blank keeps its empty entry, so the next request ends at the lookup above.
    if (box.Size().x <= 0 || box.Size().y <= 0) return entry->second;
    // One pixel more on each side than letter and stroke need, for soft edges.
    plan.min = glm::floor(box.min * size - stroke - 1.0f);
    plan.max = glm::ceil(box.max * size + stroke + 1.0f);
    // The job holds the face by shared pointer, so the fonts stay open until it is gone, even if
    // this Font is not.
    const Picture picture = cache.Add(plan.max.x - plan.min.x, plan.max.y - plan.min.y,
                                      [face = face, plan] { return PaintGlyph(face->painting.get(), plan); });
    // Divided by the rounded size and not by pixelSize, so the box fits the picture and scales
    // with the text.
    return entry->second = {picture, {Vec2(plan.min) / size, Vec2(plan.max) / size}};
}

}  // namespace engine
