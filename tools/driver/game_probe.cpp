#include "driver/game_probe.h"

#include <stdexcept>

#include "engine/assets/object_template.h"
#include "engine/core/enum_names.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene.h"
#include "game/world/character/character_controller.h"
#include "gelbrane/gelbrane.h"

using namespace engine;

namespace {

/// The active copies of the view templates whose folder's name ends so.
std::vector<std::string> ViewsOnShow(std::string_view folderEnding) {
    std::vector<std::string> names;
    const auto consider = [&](const SceneObject& object) {
        if (!object.origin || !object.IsActiveInHierarchy()) return;
        const std::string_view path = object.origin->Path();
        const std::size_t slash = path.rfind('/');
        if (path.starts_with("Prefabs/UI/") && path.substr(0, slash).ends_with(folderEnding)) {
            names.emplace_back(path.substr(slash + 1));
        }
    };
    for (const auto& root : The<Scene>().Roots()) root->Visit(consider, Inactive::Skip);
    return names;
}

}  // namespace

std::optional<SlimeReading> ReadSlime() {
    const auto* slime = The<Scene>().Find<CharacterController>();
    if (!slime) return std::nullopt;
    const auto* body = slime->SoftBody().Object().GetComponent<RigidBody2D>();
    return SlimeReading{.position = slime->Object().Position(),
                        .velocity = body ? body->Velocity() : Vec2(0),
                        .mode = std::string(EnumName(slime->CurrentCharacterState())),
                        .health = slime->CurrentHealth(),
                        .grounded = slime->IsGrounded(),
                        .area = slime->SoftBody().AreaRatio()};
}

void HurtSlime(float amount) {
    auto* slime = The<Scene>().Find<CharacterController>();
    if (!slime) throw std::runtime_error("there is no slime");
    slime->TakeDamage(slime->Object().Position(), amount);
}

std::vector<std::string> ScreensOnShow() {
    return ViewsOnShow("Screen");
}

std::vector<std::string> PopupsOnShow() {
    return ViewsOnShow("/Popups");
}

std::optional<std::string> AdOnShow() {
    return std::nullopt;  // (ads)
}

std::vector<std::string> LevelsInScene() {
    return {};  // (levels)
}

void StoreProgressFor(const std::string& level) {
    throw std::runtime_error("there is no level '" + level + "'");  // (levels)
}
