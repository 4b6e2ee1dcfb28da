/*
 * Gives renderers what they share: their place in the WorldRenderer, their sorting layer, their
 * brushes and the scale of their pictures. Assembly numbers a renderer and puts it on the cold
 * list, activation and deactivation add and remove it, and a move marks its bounds as stale.
 * Warming and drawing work out the scale with the same function, so that the picture prepared is
 * the one drawn.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/project_settings.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_cache.h"
#include "engine/render/swelling.h"
#include "engine/render/world_renderer.h"

namespace engine {
namespace {

std::optional<int> LayerIndex(std::string_view name) {
    const std::vector<std::string>& names = The<ProjectSettings>().sortingLayers;
    const auto place = std::ranges::find(names, name);
    return place == names.end() ? std::nullopt : std::optional<int>(place - names.begin());
}

// Without a layer "Default", layers count from the first in the list.
int DefaultLayerIndex() {
    return LayerIndex("Default").value_or(0);
}

std::string UnknownLayer(std::string_view name) {
    return fmt::format("the project settings list no sorting layer '{}'", name);
}

/// Screen pixels to one of the texture's. Whatever is scaled down counts as full size, so that popping up and
/// shrinking away need no pictures of their own; what is stretched one way only counts by the other.
float ShownScale(const SceneObject& object, float texturePixelsPerUnit, const WorldView& view) {
    const Affine& pose = object.LocalToWorld();
    // The mapped axes' squared lengths are the object's squared scales. With 100 screen pixels to
    // a unit, a texture of 50 and an object scaled 3 by 2, the smaller square is 4 and the result
    // 2 * 2 = 4; scaled by 0.5 it is 2.
    const float squared = std::min(glm::dot(pose.x, pose.x), glm::dot(pose.y, pose.y));
    return view.pixelsPerUnit / texturePixelsPerUnit * (squared > 1 ? std::sqrt(squared) : 1);
}

}  // namespace

template <>
struct Codec<SortingLayer> {
    static void Read(const DataNode& node, SortingLayer& layer, const DataScope&) {
        // Reported through the node, since Named would only log it and fall back.
        if (!LayerIndex(node.Text())) node.Fail(UnknownLayer(node.Text()));
        layer = SortingLayer::Named(node.Text());
    }
    static DataNode Write(SortingLayer layer, const DataScope&) { return DataNode::Scalar(layer.Name()); }
};

SortingLayer SortingLayer::Named(std::string_view name) {
    // In a list of Back, Default, Front, the name Back gives -1 and Front gives 1.
    if (const std::optional<int> index = LayerIndex(name)) return {*index - DefaultLayerIndex()};
    LogSink::Error("{}", UnknownLayer(name));
    return {};
}

const std::string& SortingLayer::Name() const {
    // Undoes that subtraction; at() throws if the value lies outside the list.
    return The<ProjectSettings>().sortingLayers.at(value + DefaultLayerIndex());
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("sortingLayer", &Renderer::sortingLayer);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
    fields.Add("material", &Renderer::material);
}

void Renderer::OnAssembled() {
    WatchMoves();
    WorldRenderer& world = The<WorldRenderer>();
    // Numbers only rise, so a later arrival sorts after an earlier one when all else is equal.
    sequence = ++world.entered;
    world.cold.emplace_back(this);
}

void Renderer::OnActivate() {
    The<WorldRenderer>().Add(*this);
}

void Renderer::OnDeactivate() {
    The<WorldRenderer>().Remove(*this);
}

void Renderer::BoundsChanged() {
    // An inactive renderer has no slot and is not queued. The flag keeps an active one from being
    // queued twice.
    if (slot >= 0 && !std::exchange(boundsStale, true)) The<WorldRenderer>().stale.push_back(this);
}

Brush Renderer::LocalBrush(const WorldView& view, const Picture& picture, Color tint) const {
    Brush brush = WorldBrush(view, picture, tint);
    // The right-hand map applies first: from the object to the world, then to the screen.
    brush.toScreen = view.worldToScreen * Object().LocalToWorld();
    return brush;
}

Brush Renderer::WorldBrush(const WorldView& view, const Picture& picture, Color tint) const {
    if (!material) return {picture, view.worldToScreen, tint};
    return {picture, view.worldToScreen, tint * material->color, material->shader};
}

Picture Renderer::PictureOf(const Texture& texture, float texturePixelsPerUnit, const WorldView& view) const {
    return texture.PictureAt(ShownScale(Object(), texturePixelsPerUnit, view));
}

void Renderer::WarmPicture(const Texture& texture, float texturePixelsPerUnit, const WorldView& view) const {
    const float scale = ShownScale(Object(), texturePixelsPerUnit, view);
    const auto warm = [&](float shown) {
        const Vec2 pixels = texture.Size() * shown;
        // On a shared page with sides of 2048, art up to 512 pixels on its longer side counts as
        // small and is prepared even while inactive.
        const bool small = std::max(pixels.x, pixels.y) * 4 <= static_cast<float>(The<PictureCache>().SharedPageSide());
        if (small || IsActiveAndEnabled()) texture.PictureAt(shown);
    };
    warm(scale);
    // One picture serves sizes over a range of about three, so a large growth takes steps.
    const float growth = MostGrowth();
    // A growth of 10 warms 3, 9 and then 10 times the scale; a growth of 3 skips the loop and
    // warms only 3 times.
    for (float step = 3; step < growth; step *= 3) warm(scale * step);
    if (growth > 1) warm(scale * growth);
}

float Renderer::MostGrowth() const {
    float most = 1;
    // Takes the largest growth found from the object up to its root, not their product, and never
    // less than 1.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            if (const auto* swelling = dynamic_cast<const Swelling*>(component.get()))
                most = std::max(most, swelling->MostGrowthOf(Object()));
        }
    }
    return most;
}

Rect Renderer::ToWorld(const Rect& local) const {
    return Transformed(local, Object().LocalToWorld());
}

Rect Transformed(const Rect& rect, const Affine& map) {
    const Vec2 size = rect.Size();
    // Absolute values keep a turn or mirroring from cancelling the size: a 4 by 2 rectangle turned
    // by 90 degrees gives (0, 4) + (2, 0), so 2 by 4.
    return Rect::Around(map.Point(rect.Center()), glm::abs(Vec2(map.x) * size.x) + glm::abs(Vec2(map.y) * size.y));
}

}  // namespace engine
