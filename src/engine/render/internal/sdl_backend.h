#pragma once

#include <exception>
#include <memory>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Rasterises draw lists with an SDL renderer, which must outlive it. It serves one run of the engine.
class SdlBackend {
public:
    explicit SdlBackend(SDL_Renderer* sdlRenderer);

    /// Paints the pictures that are new, then clears the target and draws. Presenting is the caller's.
    void Draw(const DrawList& list);
    /// For when the device has lost its textures.
    void DropTextures() { pages.clear(); }

    /// A new picture, and where it goes.
    struct PaintJob {
        SDL_Texture* texture;
        const PictureCache::Item* item;
        Bitmap bitmap{0, 0};
        std::exception_ptr failure;
    };

private:
    struct Page {
        SdlPointer<SDL_Texture> texture;
        std::size_t paintedItems = 0;
    };

    void UpdatePages();
    /// Paints the new pictures, those that may on a few threads at once, and sends them to their pages in order.
    void PaintAndUpload();
    /// Sends a painted picture to its page, and lets go of its pixels.
    void Upload(PaintJob& job);
    void DrawBatch(const DrawList& list, int number);

    SDL_Renderer* renderer;
    bool inSoftware;
    std::vector<Page> pages;
    std::vector<PaintJob> paintJobs;
    int cacheGeneration = -1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indexes;
};

/// A surface over the bitmap's own bytes.
SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap);

/// Gives the window the `icon` of the project settings, if they name one.
void SetWindowIcon(SDL_Window* window);

}  // namespace engine
