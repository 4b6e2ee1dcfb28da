/*
 * Renders a template to a PNG with a grid, outlines, markers and rulers on top. ViewTemplate
 * spawns a camera and the template, runs one frame so that there are bounds to measure, fits the
 * picture to the area, runs a second frame with the fitted camera, and then draws the overlays
 * over it. The Projection made by Frame links world units and pixels for all the overlays, so they
 * line up with the rendered scene. Pixels count from the bottom left corner.
 */
#include "authoring/template_view.h"

#include <cmath>

#include <fmt/core.h>

#include "authoring/view_canvas.h"
#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/core/clock.h"
#include "engine/render/scene_camera.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/scene.h"

using namespace engine;
using namespace view_canvas;

namespace {

constexpr Vec2 kRulers{52, 28};  // the left one's width and the bottom one's height
constexpr float kMostPixelsPerUnit = 160;
constexpr float kPixelsBetweenLabels = 48;
constexpr float kPixelsBetweenFineLines = 12;
constexpr Color kBackground{0.27f, 0.33f, 0.43f}, kRuler{0.1f, 0.11f, 0.15f}, kWhite{};
constexpr Color kMarker{1, 0.55f, 1};

/// Where the shown area lies in the picture.
struct Projection {
    // The area's lower corner lands where the rulers meet: at 100 pixels a unit and an area.min of
    // (-2, 0), the world's origin is at (252, 28).
    Vec2 ToPixels(Vec2 world) const { return kRulers + (world - area.min) * pixelsPerUnit; }
    Vec2 ToWorld(Vec2 pixels) const { return area.min + (pixels - kRulers) / pixelsPerUnit; }

    Rect area;
    float pixelsPerUnit;
};

EditorOutlines OutlinesOf(const SceneObject& root) {
    EditorOutlines outlines;
    for (const auto* outlined : root.GetComponentsInChildren<IEditorOutlined>(Inactive::Include)) {
        outlined->DrawOutlines(outlines);
    }
    return outlines;
}

std::vector<const SceneObject*> MarkersOf(const SceneObject& root) {
    std::vector<const SceneObject*> markers;
    for (const auto& child : root.Children()) {
        // An empty direct child, such as a spawn point, has nothing to draw itself with, so it is
        // shown as a marker.
        if (child->Components().empty() && child->Children().empty()) markers.push_back(child.get());
    }
    return markers;
}

Rect WholeArea(const SceneObject& root, const EditorOutlines& outlines) {
    std::vector<Vec2> points;
    for (const Rect& drawn : The<WorldRenderer>().Bounds()) points.insert(points.end(), {drawn.min, drawn.max});
    for (const auto& path : outlines.Paths()) points.insert(points.end(), path.points.begin(), path.points.end());
    for (const SceneObject* marker : MarkersOf(root)) points.emplace_back(marker->Position());
    if (points.empty()) points.emplace_back(root.Position());

    Rect area{points.front(), points.front()};
    for (const Vec2& point : points) area = area.Including(point);
    // Half a unit of margin, then outward to whole units: a lone point at (0, 0) gives (-1, -1) to
    // (1, 1), so the size is not zero and Frame can divide by it.
    return {glm::floor(area.min - 0.5f), glm::ceil(area.max + 0.5f)};
}

/// Sizes the screen and aims the camera, so that the area fills all of the picture but the rulers.
Projection Frame(const Rect& area, int longestSide, SceneCamera& camera) {
    // The tighter side decides. A 10 by 4 area with a longest side of 1052 allows 100 pixels a
    // unit across and 256 up, so 100 is taken and the picture is 1052 by 428.
    const Vec2 fitting = (static_cast<float>(longestSide) - kRulers) / area.Size();
    Projection projection{area, std::min({fitting.x, fitting.y, kMostPixelsPerUnit})};
    const Vec2 pixels = glm::round(projection.ToPixels(area.max));
    The<Screen>().width = static_cast<int>(pixels.x);
    The<Screen>().height = static_cast<int>(pixels.y);
    camera.orthographicSize = pixels.y / 2 / projection.pixelsPerUnit;
    // Aims at the middle of the whole picture, rulers included, which lies a little left of and
    // below the area's own middle.
    camera.Object().SetPosition(Vec3(projection.ToWorld(pixels / 2.0f), -10));
    return projection;
}

/// The smallest of 0.1, 0.5, 1, 5, 10, 50... units that spans so many pixels. Each is a multiple of those before it.
double GridStep(const Projection& projection, float pixels) {
    double step = 0.1;
    // At 160 pixels a unit, 0.1 spans 16: enough for the fine lines' 12, while labels need 48 and
    // go on to 0.5, which spans 80.
    for (int i = 0; step * projection.pixelsPerUnit < pixels; ++i) step *= i % 2 == 0 ? 5 : 2;
    return step;
}

/// Calls `draw(axis, value, pixel)` for each multiple of the step within the area.
template <class Draw>
void ForEachGridLine(const Projection& projection, double step, Draw draw) {
    for (const int axis : {0, 1}) {
        // Multiplying a counter, not adding up steps, keeps rounding errors from building up and
        // makes the line at 0 exact, which DrawGrid compares for.
        for (double i = std::ceil(projection.area.min[axis] / step); i * step <= projection.area.max[axis]; ++i) {
            const auto value = static_cast<float>(i * step) + 0.0f;  // never -0
            draw(axis, value, std::floor(projection.ToPixels(Vec2(value))[axis]));
        }
    }
}

void DrawGrid(const Projection& projection, float spacing, float alpha) {
    ForEachGridLine(projection, GridStep(projection, spacing), [&](int axis, float value, float pixel) {
        Rect line{Vec2(0), The<Screen>().Size()};
        line.min[axis] = pixel;
        line.max[axis] = pixel + 1;
        Fill(line, kWhite.WithAlpha(value == 0 ? 0.4f : alpha));
    });
}

void DrawRulers(const Projection& projection) {
    const Vec2 screen = The<Screen>().Size();
    Fill({Vec2(0), {kRulers.x, screen.y}}, kRuler);
    Fill({Vec2(0), {screen.x, kRulers.y}}, kRuler);
    ForEachGridLine(projection, GridStep(projection, kPixelsBetweenLabels), [&](int axis, float value, float pixel) {
        Vec2 center = kRulers / 2.0f;
        center[axis] = std::min(pixel, screen[axis] - kRulers[axis] / 3);
        Text(fmt::format("{:g}", value), center, kWhite);
    });
}

void DrawOutlines(const Projection& projection, const EditorOutlines& outlines) {
    // All shadows go first, so that no shadow covers another path's coloured line.
    for (const bool shadow : {true, false}) {
        for (const auto& [points, color, closed] : outlines.Paths()) {
            // A closed path starts at 0, where the index before wraps round: with four points, 3
            // joins to 0. An open one starts at 1 and leaves that gap.
            for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
                const Vec2 from = projection.ToPixels(points[(i + points.size() - 1) % points.size()]);
                Line(from, projection.ToPixels(points[i]), shadow ? 3.5f : 2, shadow ? kRuler : color);
            }
        }
    }
}

void DrawMarker(const Projection& projection, const SceneObject& marker) {
    const Vec2 at = projection.ToPixels(marker.Position());
    for (const Vec2& arm : {Vec2(7, 0), Vec2(0, 7)}) Line(at - arm, at + arm, 2, kMarker);
    Text(marker.name, at + Vec2(0, 20), kMarker);
}

}  // namespace

Rect ViewTemplate(Engine& editor, const std::string& templatePath, const std::string& pngFile,
                  const ViewOptions& options) {
    // Written as a negated test so that NaN sizes are refused too, along with reversed corners and
    // sides under 0.1.
    if (options.area && !(options.area->Size().x >= 0.1f && options.area->Size().y >= 0.1f)) {
        throw std::runtime_error("the area must run from its bottom left corner to its top right one");
    }
    auto& camera = The<Scene>().CreateObject("ViewCamera").AddComponent<SceneCamera>();  // before any of the template's
    camera.backgroundColor = kBackground;
    const SceneObject& root = The<ResourceStore>().Require<ObjectTemplate>(templatePath)->Instantiate();
    editor.Frame(Clock::kStep);

    const EditorOutlines outlines = OutlinesOf(root);
    const Projection projection = Frame(options.area.value_or(WholeArea(root, outlines)), options.longestSide, camera);
    editor.Frame(Clock::kStep);

    DrawGrid(projection, kPixelsBetweenFineLines, 0.08f);
    DrawGrid(projection, kPixelsBetweenLabels, 0.2f);
    DrawOutlines(projection, outlines);
    for (const SceneObject* marker : MarkersOf(root)) DrawMarker(projection, *marker);
    // Drawn last, to cover grid lines and outlines that run into the margins.
    DrawRulers(projection);
    The<Screenshot>().SavePng(pngFile);
    return projection.area;
}
