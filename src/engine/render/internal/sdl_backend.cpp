/*
 * Turns the picture cache's plan into SDL textures and a draw list into SDL geometry. Draw first
 * brings the pages up to date: UpdatePages lists the items not yet painted, PaintAndUpload
 * rasterises them, partly on other threads, and Upload copies each to its place. The batches then
 * follow in order, since later ones lie on top. Each page counts the items it has handled, so a
 * frame without new pictures paints nothing.
 */
#include "engine/render/internal/sdl_backend.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/assets/project_settings.h"
#include "engine/core/log_sink.h"
#include "engine/core/parallel_work.h"
#include "engine/core/runtime.h"
#include "engine/render/internal/software_geometry.h"
#include "engine/render/picture_cache.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Rasterising a large picture takes milliseconds, and a level's first frame asks for a hundred of them. Those painted
/// ahead wait with their pixels for their turn to be sent.
constexpr std::size_t kMostPaintingThreads = 8;
constexpr std::size_t kMostPaintedAhead = 64;

/// Gives invisible pixels the colour of a visible neighbour. Filtering mixes the two, and would leave a dark fringe.
void BleedColors(Bitmap& bitmap) {
    constexpr int kNeighbours[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const auto visible = [&](int x, int y) { return bitmap.At(x, y)[3] != 0; };
    for (int y = 1; y < bitmap.height - 1; ++y) {
        for (int x = 1; x < bitmap.width - 1; ++x) {
            if (!visible(x, y)) continue;
            // Quick way out for the inside of a shape. An invisible pixel at its corner is filled
            // from the sides instead.
            if (visible(x - 1, y) && visible(x + 1, y) && visible(x, y - 1) && visible(x, y + 1)) continue;
            for (const auto [dx, dy] : kNeighbours) {
                // Three bytes, so alpha stays 0. The filled pixel still counts as invisible and
                // does not pass the colour on.
                if (!visible(x + dx, y + dy)) std::copy_n(bitmap.At(x, y), 3, bitmap.At(x + dx, y + dy));
            }
        }
    }
}

Bitmap WithGutter(const Bitmap& source) {
    static_assert(PictureCache::kGutter == 1);
    Bitmap framed(source.width + 2, source.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        // Repeats the edge rows in the gutter: a source of 3 rows gives rows 0, 0, 1, 2, 2.
        const int row = std::clamp(y - 1, 0, source.height - 1);
        std::copy_n(source.At(0, row), 4, framed.At(0, y));
        std::copy_n(source.At(0, row), 4 * source.width, framed.At(1, y));
        std::copy_n(source.At(source.width - 1, row), 4, framed.At(framed.width - 1, y));
    }
    return framed;
}

/// A new picture with its gutter, in the byte order that every SDL renderer takes without keeping a second copy.
Bitmap Painted(const PictureCache::Item& item) {
    Bitmap bitmap = WithGutter(item.paint());
    // After the gutter is added, so that the gutter's invisible pixels are coloured too.
    BleedColors(bitmap);
    // From RGBA to BGRA, the format in which UpdatePages makes the textures.
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);
    return bitmap;
}

SDL_Color ToSdl(Color color) {
    const std::array<std::uint8_t, 4> bytes = color.Bytes();
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer), inSoftware(IsSoftware(sdlRenderer)) {}

void SdlBackend::Draw(const DrawList& list) {
    UpdatePages();
    const SDL_Color background = ToSdl(list.Background());
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    for (int batch = 0; batch < list.DrawCalls(); ++batch) DrawBatch(list, batch);
    // The last batch's clip would otherwise still hold for whatever the caller draws next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlBackend::UpdatePages() {
    const PictureCache& cache = The<PictureCache>();
    // In a new generation the item counts mean nothing, so every page starts from scratch.
    if (std::exchange(cacheGeneration, cache.Generation()) != cache.Generation()) DropTextures();
    pages.resize(cache.Pages().size());

    for (std::size_t number = 0; number < pages.size(); ++number) {
        const PictureCache::Page& plan = cache.Pages()[number];
        Page& page = pages[number];
        // Frees the texture and sets the count to 0, so a page that is wanted again is painted in
        // full.
        if (!plan.wanted) page = {};
        if (!plan.wanted || page.paintedItems == plan.items.size()) continue;

        if (!page.texture) {
            page.texture.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, plan.width, plan.height));
            if (!page.texture)
                LogSink::Error("cannot make a {}x{} texture: {}", plan.width, plan.height, SDL_GetError());
            SDL_SetTextureScaleMode(page.texture.get(), inSoftware ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        // Items before paintedItems are done: with 5 painted of 8, jobs are made for 5, 6 and 7.
        // The jobs point into the cache's own list, which must not change until they are cleared
        // below.
        for (; page.paintedItems < plan.items.size(); ++page.paintedItems)
            paintJobs.push_back({page.texture.get(), &plan.items[page.paintedItems]});
    }

    PaintAndUpload();
    paintJobs.clear();
}

void SdlBackend::PaintAndUpload() {
    const auto onMainThread = [this](std::size_t i) {
        return paintJobs[i].item->on == PictureCache::PaintOn::MainThread;
    };
    const auto paint = [this](std::size_t i) {
        PaintJob& job = paintJobs[i];
        try {
            job.bitmap = Painted(*job.item);
        } catch (...) {
            // An exception must not leave a worker thread. It travels with the job to Upload,
            // which throws it again inside Guarded.
            job.failure = std::current_exception();
        }
    };
    // Painting may run on several threads, except for items marked for the main thread. SDL
    // textures are touched in the upload step alone.
    ParallelWork(paintJobs.size(), paint, [this](std::size_t i) { Upload(paintJobs[i]); }, onMainThread,
                 {.threads = kMostPaintingThreads, .ahead = kMostPaintedAhead});
}

void SdlBackend::Upload(PaintJob& job) {
    Guarded("rasterising a picture", [&] {
        if (job.failure) std::rethrow_exception(job.failure);
        const SDL_Rect place{job.item->x, job.item->y, job.bitmap.width, job.bitmap.height};
        if (job.texture) SDL_UpdateTexture(job.texture, &place, job.bitmap.bytes.data(), job.bitmap.width * 4);
    });
    // Frees the pixels at once, while the job itself stays in the list until the whole round is
    // over.
    job.bitmap = Bitmap(0, 0);
}

void SdlBackend::DrawBatch(const DrawList& list, int number) {
    const DrawList::Batch& batch = list.Batches()[number];
    SDL_Texture* texture = pages[batch.page].texture.get();
    const float top = The<Screen>().Size().y;
    // The draw list counts y from the bottom and SDL from the top. On a screen 1080 high, a clip
    // from y = 100 to 300 has its corner at 780.
    const glm::ivec2 clipCorner(glm::round(Vec2(batch.clip.min.x, top - batch.clip.max.y)));
    const glm::ivec2 clipSize(glm::round(batch.clip.Size()));
    if (!texture || clipSize.x == 0 || clipSize.y == 0) return;

    const SDL_Rect clip{clipCorner.x, clipCorner.y, clipSize.x, clipSize.y};
    SDL_RenderSetClipRect(renderer, &clip);
    // The blend mode belongs to the texture, and batches on the same page may differ in it, so it
    // is set for each batch.
    SDL_SetTextureBlendMode(texture, batch.shader == Shader::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    vertices.clear();
    indexes.clear();
    for (const DrawList::Run& run : list.Runs()) {
        if (run.batch != number) continue;
        // Must come before the run's vertices are added, while the size is still the place of its
        // first one. After a run of 4 vertices, index 2 of the next becomes 6.
        for (const int index : list.Indexes(run)) indexes.push_back(static_cast<int>(vertices.size()) + index);
        for (const Vertex& v : list.Vertices(run)) {
            // SDL_RenderGeometry refuses a call with texture coordinates outside 0 to 1, and
            // rounding can carry one slightly past the edge.
            vertices.push_back(
                {{v.position.x, top - v.position.y}, ToSdl(v.color), {Clamp01(v.uv.x), Clamp01(v.uv.y)}});
        }
        if (inSoftware) {
            // Takes the run's own indexes, unshifted, because the span starts at the run's first
            // vertex.
            RenderGeometryInSoftware(renderer, texture, std::span(vertices).last(run.vertexCount), list.Indexes(run));
        }
    }
    if (inSoftware) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indexes.data(),
                       static_cast<int>(indexes.size()));
}

SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // Nothing is copied, so the bitmap must outlive the surface and keep its size.
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height,
                                                                      32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

void SetWindowIcon(SDL_Window* window) {
    constexpr int kIconSide = 128;
    const std::shared_ptr<Texture>& icon = The<ProjectSettings>().icon;
    if (!icon) return;
    Bitmap bitmap = icon->Rasterise(kIconSide, kIconSide);
    // SDL makes its own copy of the icon, so the bitmap may go at the end of this function.
    SDL_SetWindowIcon(window, SurfaceOver(bitmap).get());
}

}  // namespace engine
