#pragma once

#include "engine/render/renderer.h"

namespace engine {

class ObjectTemplate;
class SceneCamera;
class Sprite;

/// Culls and sorts the active renderers, and has them fill the draw list. Reached as `The<WorldRenderer>()`.
class WorldRenderer {
public:
    /// Begins the frame's draw list with what the main camera sees.
    void Draw(DrawList& list);
    /// Of each active renderer, in view or not, as of the last Draw.
    std::span<const Rect> Bounds() const { return bounds; }

    /// Has art that code will swap in later rasterised with the next frame, at its own size in the world times
    /// `scale`. Art that renderers hold when they enter the scene needs no such call. None is ignored.
    void Warm(const std::shared_ptr<Texture>& texture, float scale = 1);
    void Warm(const std::shared_ptr<Sprite>& sprite, float scale = 1);
    /// Keeps the small art of whatever `copy` may instantiate from `source` rasterised, while `copy` lives, so that
    /// effects and spawned pieces show at once. ObjectTemplate::Instantiate calls it.
    void Expect(SceneObject& copy, std::shared_ptr<const ObjectTemplate> source);

private:
    friend class Renderer;
    friend class SceneCamera;

    struct Visible {
        int layer, order, queue;
        float nearness;
        std::int64_t sequence;
        Renderer* renderer;
    };
    struct WarmRequest {
        std::shared_ptr<Texture> texture;
        float unitsPerPixel;
    };
    struct Expectation {
        std::shared_ptr<const ObjectTemplate> source;
        std::vector<Ref<SceneObject>> copies;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void WarmUp(const WorldView& view);
    void WarmExpected(std::span<const Expectation> among, const WorldView& view);
    void RefreshBounds();
    void CollectVisible(const Rect& area);

    std::vector<SceneCamera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Rect> bounds;  // of each of the renderers, apart so that culling touches nothing else
    std::vector<Renderer*> stale;
    std::vector<Ref<Renderer>> cold;
    std::vector<WarmRequest> warmRequests;
    std::vector<Expectation> expectations;
    std::size_t warmedExpectations = 0;
    std::vector<Visible> visible;
    std::int64_t entered = 0;
    int warmedGeneration = 0;
    float warmedPixelsPerUnit = 0;
};

}  // namespace engine
