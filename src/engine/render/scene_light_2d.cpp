/*
 * Draws a light as a disc mesh that is added to what is behind it. One unit disc is built at the
 * first draw and shared by the lights; each scales it by its radius and puts its strength into the
 * brush's alpha.
 */
#include "engine/render/scene_light_2d.h"

#include "engine/assets/fields.h"

namespace engine {
namespace {

constexpr int kRings = 4;
constexpr int kSpokes = 14;
/// How much of its colour a light of intensity 1 adds at its centre.
constexpr float kPeak = 0.4f;

/// A disc of radius 1 that fades from its centre, which is vertex 0, to nothing.
struct Glow {
    Glow() {
        // Ring 2, spoke 3 is vertex 1 + 14 + 3 = 18. Spoke 14 wraps to spoke 0, which closes the
        // ring without a second set of vertices.
        const auto at = [](int ring, int spoke) { return ring == 0 ? 0 : 1 + (ring - 1) * kSpokes + spoke % kSpokes; };
        for (int ring = 1; ring <= kRings; ++ring) {
            const float distance = static_cast<float>(ring) / kRings;
            const Color faded = Color{}.WithAlpha(std::pow(1 - distance * distance, 3.0f));
            for (int spoke = 0; spoke < kSpokes; ++spoke) {
                vertices.push_back({Rotated({distance, 0}, 360.0f * static_cast<float>(spoke) / kSpokes), {}, faded});
                triangles.insert(triangles.end(), {at(ring - 1, spoke), at(ring, spoke), at(ring, spoke + 1)});
                // Ring 1 borders on the centre, where a second triangle would have two corners in
                // vertex 0.
                if (ring == 1) continue;
                triangles.insert(triangles.end(), {at(ring - 1, spoke), at(ring, spoke + 1), at(ring - 1, spoke + 1)});
            }
        }
    }

    std::vector<Vertex> vertices{1};
    std::vector<int> triangles;
};

}  // namespace

void SceneLight2D::Describe(Fields<SceneLight2D>& fields) {
    fields.Include<Renderer>();
    fields.Add("intensity", &SceneLight2D::intensity).Range(0);
    fields.Add("color", &SceneLight2D::color);
    fields.Add("radius", &SceneLight2D::radius).Range(0);
}

Rect SceneLight2D::WorldBounds() {
    return ToWorld({Vec2(-radius), Vec2(radius)});
}

void SceneLight2D::Draw(DrawList& list, const WorldView& view) {
    static const Glow glow;
    // Full alpha at intensity 1 gives 0.4; from intensity 2.5 on the clamp holds it at 1.
    Brush brush = LocalBrush(view, {}, color.WithAlpha(Clamp01(color.a * intensity * kPeak)));
    // Multiplied on the right, so the disc is scaled before the object's own transform applies.
    brush.toScreen = brush.toScreen * Affine{{radius, 0, 0}, {0, radius, 0}};
    brush.shader = Shader::Additive;
    list.AddTriangles(brush, glow.vertices, glow.triangles);
}

}  // namespace engine
