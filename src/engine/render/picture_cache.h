#pragma once

#include <functional>

#include "engine/render/picture.h"

namespace engine {

/// Plans where rasterised pictures go: small ones share pages, and a large one has a page to itself. It holds no
/// pixels; a backend paints what it has not painted yet. Reached as `The<PictureCache>()`.
class PictureCache {
public:
    /// Each picture is framed by a copy of its outermost pixels, so that filtering never reaches a neighbour.
    static constexpr int kGutter = 1;
    static constexpr int kLargestSide = 4096 - 2 * kGutter;

    /// Paints a picture of the size it was added with.
    using Painter = std::function<Bitmap()>;
    /// A painter that touches nothing shared may paint alongside others, on another thread.
    enum class PaintOn { MainThread, AnyThread };
    struct Item {
        /// Of its gutter's top left corner.
        int x, y;
        /// Of the picture, without its gutter.
        int width, height;
        Painter paint;
        PaintOn on = PaintOn::MainThread;
    };
    struct Shelf {
        int y, height, used;
    };
    struct Page {
        int width, height;
        bool shared;
        /// While false, a backend may let go of its pixels.
        bool wanted = true;
        std::int64_t lastUsed = 0;
        std::vector<Item> items;
        std::vector<Shelf> shelves;
    };

    PictureCache();

    Picture Add(int width, int height, Painter paint, PaintOn on = PaintOn::MainThread);
    void MarkUsed(const Picture& picture) {
        Page& page = pages[picture.page];
        page.lastUsed = frame;
        if (!page.wanted) Want(page);
    }
    /// A white spot, which every shared page has in the same place. Page 0 is always shared.
    Vec2 WhiteSpot() const { return whiteSpot; }

    /// Starts again from nothing if the screen has changed much, or too many pages have filled up.
    void BeginFrame();
    /// Changes whenever all earlier pictures become void.
    int Generation() const { return generation; }
    const std::vector<Page>& Pages() const { return pages; }
    int SharedPageSide() const { return pages[0].width; }

private:
    void Reset();
    void Want(Page& page);
    void AddSharedPage(int side);
    Picture AddAlone(int width, int height, Painter paint, PaintOn on);
    Picture Put(int page, int x, int y, int width, int height, Painter paint, PaintOn on = PaintOn::MainThread);

    std::vector<Page> pages;
    Vec2 whiteSpot{0};
    int sharedPages = 0;
    int mostSharedPages = 0;
    int plannedScreenHeight = 0;
    int generation = 0;
    std::int64_t frame = 0;
    std::int64_t lastReset = 0;
};

}  // namespace engine
