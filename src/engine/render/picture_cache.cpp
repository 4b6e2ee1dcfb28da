#include "engine/render/picture_cache.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kWhiteSide = 4;
constexpr int kMostSharedPages = 16;
/// The screen may grow or shrink by this factor before everything is rasterised again.
constexpr float kScreenTolerance = 1.2f;
/// A large picture that has not been shown for so many frames makes way when another one comes.
constexpr int kIdleFrames = 100;

Bitmap PaintWhite() {
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.bytes, 255);
    return white;
}

/// The top left corner of a free place, which is then taken.
std::optional<glm::ivec2> TakePlace(PictureCache::Page& page, int width, int height) {
    PictureCache::Shelf* best = nullptr;
    for (PictureCache::Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= page.width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int free = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    const int shelfHeight = (height + 7) / 8 * 8;
    if ((!best || best->height > shelfHeight * 3 / 2) && free + shelfHeight <= page.height) {
        best = &page.shelves.emplace_back(PictureCache::Shelf{free, shelfHeight, 0});
    }
    if (!best) return std::nullopt;
    return glm::ivec2(std::exchange(best->used, best->used + width), best->y);
}

}  // namespace

PictureCache::PictureCache() {
    Reset();
}

void PictureCache::BeginFrame() {
    ++frame;
    const auto [low, high] = std::minmax(plannedScreenHeight, The<Screen>().height);
    if (static_cast<float>(high) > static_cast<float>(low) * kScreenTolerance || sharedPages > mostSharedPages) Reset();
}

void PictureCache::Reset() {
    // A frame that itself needs more pages than allowed must not start over for ever.
    const bool overflowedAgain = sharedPages > mostSharedPages && frame - lastReset < kIdleFrames;
    mostSharedPages = overflowedAgain ? 2 * sharedPages : kMostSharedPages;
    lastReset = frame;
    ++generation;
    pages.clear();
    sharedPages = 0;
    plannedScreenHeight = The<Screen>().height;
    // From 720 pixels high, a level's art and the UI's glyphs overflow 1024 square, and a second shared page would
    // split the UI's draws between two textures.
    AddSharedPage(plannedScreenHeight > 600 ? 2048 : 1024);
}

void PictureCache::AddSharedPage(int side) {
    ++sharedPages;
    const int framed = kWhiteSide + 2 * kGutter;
    const glm::ivec2 place = *TakePlace(pages.emplace_back(Page{side, side, true}), framed, framed);
    const int page = static_cast<int>(pages.size()) - 1;
    whiteSpot = Put(page, place.x, place.y, kWhiteSide, kWhiteSide, PaintWhite).ToPage(Vec2(0.5f));
}

Picture PictureCache::Add(int width, int height, Painter paint, PaintOn on) {
    const int side = SharedPageSide();
    if (std::max(width, height) > side / 2 || width * height > side * side / 5) {
        return AddAlone(width, height, std::move(paint), on);
    }
    for (int page = 0;; ++page) {
        if (page == std::ssize(pages)) AddSharedPage(side);
        if (!pages[page].shared) continue;
        if (const auto place = TakePlace(pages[page], width + 2 * kGutter, height + 2 * kGutter)) {
            return Put(page, place->x, place->y, width, height, std::move(paint), on);
        }
    }
}

Picture PictureCache::AddAlone(int width, int height, Painter paint, PaintOn on) {
    pages.push_back({.width = width + 2 * kGutter, .height = height + 2 * kGutter, .shared = false, .wanted = false});
    Picture picture = Put(static_cast<int>(pages.size()) - 1, 0, 0, width, height, std::move(paint), on);
    MarkUsed(picture);
    return picture;
}

void PictureCache::Want(Page& page) {
    for (Page& other : pages) {
        if (!other.shared && frame - other.lastUsed > kIdleFrames) other.wanted = false;
    }
    page.wanted = true;
}

Picture PictureCache::Put(int page, int x, int y, int width, int height, Painter paint, PaintOn on) {
    pages[page].items.push_back({x, y, width, height, std::move(paint), on});
    const Vec2 pageSize(pages[page].width, pages[page].height);
    return {page, Vec2(x + kGutter, y + kGutter + height) / pageSize, Vec2(width, -height) / pageSize};
}

}  // namespace engine
