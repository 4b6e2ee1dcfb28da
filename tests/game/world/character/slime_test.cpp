/*
 * Builds the courses and drives the slime for the tests derived from SlimeTest. Terrain and slime
 * are spawned from YAML text put together here, and steering goes out as joystick events. A test
 * lays out its course, calls Start, and only then may use the helpers that read or change the
 * slime, since Start is what sets that reference.
 */
#include "game/world/character/slime_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/resource_store.h"
#include "engine/core/clock.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/mesh.h"
#include "game/progress/skin_def.h"
#include "game/startup/game_config.h"
#include "game/world/controls/control_events.h"
#include "gelbrane/gelbrane.h"

using namespace engine;

namespace {

std::string Yaml(Vec2 v) {
    return fmt::format("[{}, {}]", v.x, v.y);
}

}  // namespace

SlimeTest::SlimeTest() : EngineTest(GameConfig()) {
    NewCourse();
}

void SlimeTest::NewCourse() {
    The<Scene>().Clear();
    Block({-200, -5}, {200, 0});
}

void SlimeTest::Terrain(const std::vector<Vec2>& points) {
    std::string list;
    // The comma left after the last point is allowed in a YAML flow list.
    for (Vec2 point : points) list += Yaml(point) + ", ";
    Spawn("{layer: Ground, PolygonCollider2D: {points: [" + list + "]}}");
}

SceneObject& SlimeTest::Platform(Vec2 centre, Vec2 size, const std::string& more) {
    return Spawn(
        fmt::format("{{layer: Ground, at: {}, BoxCollider2D: {{size: {}}}, {}}}", Yaml(centre), Yaml(size), more));
}

void SlimeTest::Start(Mode mode, Vec2 at, const std::string& changes) {
    slime = Spawn(fmt::format("{{use: Slime/Slime, at: {}, CharacterController: {{{}}}}}", Yaml(at), changes))
                .GetComponent<CharacterController>();
    // The mode is set on the spawned controller, so this must follow the spawn.
    SetMode(mode);
    RunSeconds(0.5);
}

void SlimeTest::SetMode(Mode mode, const std::string& skin) {
    slime->SetCharacterState(mode, *The<ResourceStore>().Require<SkinDef>("Skins/" + skin));
}

void SlimeTest::Steer(Vec2 direction) {
    // A press comes before the direction, as from a real finger. No release follows, so one call
    // is enough to hold a direction.
    ControlEvents::JoystickPointerDownEvent().Invoke();
    ControlEvents::JoystickMoveEvent().Invoke(direction);
}

bool SlimeTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is asked again on return, so it should not change anything.
    for (; seconds > 0 && !condition(); seconds -= Clock::kStep) RunFrames();
    return condition();
}

float SlimeTest::Greatest(const std::function<float()>& measure, double seconds) {
    float greatest = measure();
    for (; seconds > 0; seconds -= Clock::kStep) {
        RunFrames();
        greatest = std::max(greatest, measure());
    }
    return greatest;
}

float SlimeTest::Height() const {
    return slime->SoftBody().mesh->Bounds().Size().y;
}

bool SlimeTest::IsTangled() const {
    const Gelbrane& body = slime->SoftBody();
    std::vector<Vec2> skin;
    for (int vertex : body.sortedSkinInds) skin.emplace_back(body.vertices[vertex]);
    // A vertex on the outline or within it has no distance above 0 and counts as held in.
    const auto isOutside = [&](int vertex) { return Shape2D{skin}.Nearest(body.vertices[vertex]).distance > 0; };
    return CrossesItself(skin) || std::ranges::any_of(body.innerVerts, isOutside);
}
