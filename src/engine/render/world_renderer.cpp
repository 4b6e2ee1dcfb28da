/*
 * Draws a frame of the world through the first camera. Draw refreshes the stale bounds, warms
 * pictures, culls by bounds, sorts what is left and lets each visible renderer fill the list;
 * bounds come first because culling reads them. Renderers and their bounds sit in two parallel
 * vectors, tied together by each renderer's slot. Newly added renderers, warm requests and
 * expectations queue up between frames, and WarmUp works through them once there is a camera.
 */
#include "engine/render/world_renderer.h"

#include <algorithm>

#include "engine/assets/object_template.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_cache.h"
#include "engine/render/scene_camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// After a zoom by this factor, the active renderers' pictures are checked again.
constexpr float kZoomTolerance = 1.1f;

WorldView ViewOf(const SceneCamera& camera) {
    const Rect area = camera.VisibleRect();
    // The height alone sets the scale: 720 pixels for a view 10 units high give 72 pixels to a
    // unit. The matrix takes the area's lower corner to the origin, so a point one unit to its
    // right lands at x = 72.
    const float scale = The<Screen>().Size().y / area.Size().y;
    return {area, {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}, Vec3(-area.min * scale, 0)}, scale};
}

}  // namespace

void WorldRenderer::Draw(DrawList& list) {
    The<PictureCache>().BeginFrame();
    if (cameras.empty()) {
        // WarmUp, which empties `cold`, does not run without a camera. Dropping the dead entries
        // keeps the list from growing, while live ones wait.
        std::erase_if(cold, [](const Ref<Renderer>& renderer) { return !renderer; });
        return list.Clear({0, 0, 0, 1});
    }
    list.Clear(cameras.front()->backgroundColor);

    const WorldView view = ViewOf(*cameras.front());
    RefreshBounds();
    WarmUp(view);
    CollectVisible(view.visible);
    for (const Visible& entry : visible) entry.renderer->Draw(list, view);
}

void WorldRenderer::Warm(const std::shared_ptr<Texture>& texture, float scale) {
    if (texture) warmRequests.push_back({texture, scale / texture->PixelsPerUnit()});
}

void WorldRenderer::Warm(const std::shared_ptr<Sprite>& sprite, float scale) {
    // Stores units per pixel, as the zoom is not known until WarmUp. At 100 pixels to a unit this
    // is 0.01, and a view of 72 pixels to a unit then asks for scale 0.72.
    if (sprite) warmRequests.push_back({sprite->GetTexture(), scale / sprite->PixelsPerUnit()});
}

void WorldRenderer::Expect(SceneObject& copy, std::shared_ptr<const ObjectTemplate> source) {
    // One entry for each template, so that spawning the same piece again and again adds nothing.
    const auto known = std::ranges::find(expectations, source, &Expectation::source);
    if (known == expectations.end()) return expectations.push_back({std::move(source), {&copy}});
    // Dead copies go before the new one is added, so repeated spawning does not pile them up.
    std::erase_if(known->copies, [](const Ref<SceneObject>& live) { return !live; });
    known->copies.emplace_back(&copy);
}

void WorldRenderer::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
    bounds.emplace_back();
    cold.emplace_back(&renderer);
    renderer.BoundsChanged();
}

void WorldRenderer::Remove(Renderer& renderer) {
    // An entry left in `stale` would have RefreshBounds use a renderer whose slot is -1.
    if (std::exchange(renderer.boundsStale, false)) std::erase(stale, &renderer);
    // The last renderer fills the gap, so no others shift: removing A from A, B, C leaves C, B.
    // Drawing order does not suffer, because CollectVisible sorts. If the renderer is itself the
    // last, it is copied onto itself, and its slot must be set to -1 after the line that renumbers
    // the last one.
    renderers[renderer.slot] = renderers.back();
    bounds[renderer.slot] = bounds.back();
    renderers.back()->slot = renderer.slot;
    renderers.pop_back();
    bounds.pop_back();
    renderer.slot = -1;
}

void WorldRenderer::WarmUp(const WorldView& view) {
    const int generation = The<PictureCache>().Generation();
    const auto [low, high] = std::minmax(warmedPixelsPerUnit, view.pixelsPerUnit);
    // After warming at 72 pixels to a unit, everything is checked again above 79.2 or below about
    // 65.5. Small zooms add up, since the comparison is with the last full warming and not the
    // last frame.
    if (generation != warmedGeneration || high > low * kZoomTolerance) {
        warmedGeneration = generation;
        warmedPixelsPerUnit = view.pixelsPerUnit;
        for (Renderer* renderer : renderers) renderer->Warm(view);
        // Erasing shifts the entries, so the count of warmed ones restarts at 0 and those that
        // remain are all warmed again below.
        std::erase_if(expectations, [](const Expectation& expectation) {
            return std::ranges::none_of(expectation.copies, [](const Ref<SceneObject>& copy) { return bool(copy); });
        });
        warmedExpectations = 0;
    }
    // Entries are appended at the end, so those past the count are the ones not warmed yet.
    WarmExpected(std::span(expectations).subspan(warmedExpectations), view);
    warmedExpectations = expectations.size();
    for (const Ref<Renderer>& renderer : cold) {
        if (renderer) renderer->Warm(view);
    }
    cold.clear();
    for (const WarmRequest& request : warmRequests)
        request.texture->PictureAt(view.pixelsPerUnit * request.unitsPerPixel);
    warmRequests.clear();
}

void WorldRenderer::WarmExpected(std::span<const Expectation> among, const WorldView& view) {
    // Several sources may expect the same template; within one call it is warmed once.
    std::vector<const ObjectTemplate*> warmed;
    for (const Expectation& expectation : among) {
        for (const auto& expected : expectation.source->Expected()) {
            if (std::ranges::find(warmed, expected.get()) != warmed.end()) continue;
            warmed.push_back(expected.get());
            for (Renderer* renderer : expected->Root().GetComponentsInChildren<Renderer>(Inactive::Include))
                renderer->Warm(view);
        }
    }
}

void WorldRenderer::RefreshBounds() {
    std::erase_if(stale, [this](Renderer* renderer) {
        renderer->Object().LocalToWorld();  // only a pose that has been read reports the next move
        bounds[renderer->slot] = renderer->WorldBounds();
        renderer->boundsStale = renderer->boundsChangeEveryFrame;
        // Renderers whose bounds change every frame stay queued, with their flag still set.
        return !renderer->boundsStale;
    });
}

void WorldRenderer::CollectVisible(const Rect& area) {
    visible.clear();
    for (std::size_t slot = 0, count = bounds.size(); slot < count; ++slot) {
        if (!bounds[slot].Overlaps(area)) continue;
        Renderer& renderer = *renderers[slot];
        const int queue = renderer.material ? renderer.material->renderQueue : Material::kDefaultRenderQueue;
        // Depth is negated so that larger z is painted first: z = 5 gives -5, which sorts before
        // the -2 of z = 2. Layer, order and queue outrank it, and the sequence settles ties.
        visible.push_back({renderer.sortingLayer.value, renderer.sortingOrder, queue, -renderer.Object().Position().z,
                           renderer.sequence, &renderer});
    }
    std::ranges::sort(visible, [](const Visible& a, const Visible& b) {
        return std::tie(a.layer, a.order, a.queue, a.nearness, a.sequence) <
               std::tie(b.layer, b.order, b.queue, b.nearness, b.sequence);
    });
}

}  // namespace engine
