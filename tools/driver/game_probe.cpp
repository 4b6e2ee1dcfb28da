/*
 * Answers the driver's questions about the game by searching the live scene at each call, so it
 * holds no pointers between frames. Views and special levels are known by the template that they
 * were copied from, not by the names of their objects. HurtSlime and StoreProgressFor are the two
 * that change something. The latter looks in the scenes' templates instead of the live scene,
 * because the driver calls it before loading one.
 */
#include "driver/game_probe.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/object_template.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/resource_store.h"
#include "engine/core/enum_names.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local_ad_sdk.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/world/character/character_controller.h"
#include "game/world/levels/levels_manager.h"
#include "gelbrane/gelbrane.h"

using namespace engine;

namespace {

/// The active copies of the view templates whose folder's name ends so.
std::vector<std::string> ViewsOnShow(std::string_view folderEnding) {
    std::vector<std::string> names;
    const auto consider = [&](const SceneObject& object) {
        // An object without an origin was not copied from a template, so it cannot be a view.
        if (!object.origin || !object.IsActiveInHierarchy()) return;
        const std::string_view path = object.origin->Path();
        const std::size_t slash = path.rfind('/');
        // For `/Popups`, the path `Prefabs/UI/Popups/Offer` has a fitting folder and gives
        // `Offer`. The prefix itself contains a slash, so once it matches, `slash` is a real
        // position.
        if (path.starts_with("Prefabs/UI/") && path.substr(0, slash).ends_with(folderEnding)) {
            names.emplace_back(path.substr(slash + 1));
        }
    };
    for (const auto& root : The<Scene>().Roots()) root->Visit(consider, Inactive::Skip);
    return names;
}

std::string NumberOf(const LevelDef& level) {
    return fmt::format("{}-{}", level.Chapter(), level.LevelNumber());
}

/// The list of levels as the game's scene has it, before that is loaded.
const LevelsManager& AuthoredLevels() {
    // The first scene whose template holds a LevelsManager decides.
    for (const std::string& scene : The<ProjectSettings>().scenes) {
        const SceneObject& root = The<ResourceStore>().Require<ObjectTemplate>(scene)->Root();
        if (const auto* levels = root.GetComponentInChildren<LevelsManager>()) return *levels;
    }
    throw std::runtime_error("no scene has a list of levels");
}

}  // namespace

std::optional<SlimeReading> ReadSlime() {
    const auto* slime = The<Scene>().Find<CharacterController>();
    if (!slime) return std::nullopt;
    const auto* body = slime->SoftBody().Object().GetComponent<RigidBody2D>();
    // The position is that of the controller's object, but the velocity comes from the soft body's
    // object, and is zero if that has no rigid body.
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
    std::vector<std::string> popups = ViewsOnShow("/Popups");
    // It lies in the same folder, and if it counted, `popup == none` would be false whenever it is
    // active.
    std::erase(popups, "PopupShadow");
    return popups;
}

std::optional<std::string> AdOnShow() {
    // With another kind of ad SDK the cast gives null, and no ad is reported.
    const auto* ads = dynamic_cast<const LocalAdSdk*>(&The<AdSdk>());
    if (!ads || !ads->Showing()) return std::nullopt;
    return ads->Showing() == FullScreenAdKind::Rewarded ? "rewarded" : "interstitial";
}

std::vector<std::string> LevelsInScene() {
    const auto* manager = The<Scene>().Find<LevelsManager>();
    std::vector<std::string> names;
    // Inactive levels are listed too, so a name here does not mean that the level is switched on.
    for (const LevelDef* level : The<Scene>().FindAll<LevelDef>(Inactive::Include)) {
        const auto isCopyOf = [level](const TemplateOf<LevelDef>& source) {
            // The first test keeps an unset template from matching a level that has no origin.
            return source && level->Object().origin == source.Template();
        };
        // These two are tried before the number. Without a manager, each level goes by its number.
        if (manager && isCopyOf(manager->MenuLevel)) {
            names.emplace_back("menu");
        } else if (manager && isCopyOf(manager->PrologueLevel)) {
            names.emplace_back("prologue");
        } else {
            names.push_back(NumberOf(*level));
        }
    }
    return names;
}

void StoreProgressFor(const std::string& level) {
    const bool prologueCompleted = level != "prologue";
    if (prologueCompleted) {
        const auto& levels = AuthoredLevels().Levels;
        // Compares names in the form that LevelsInScene gives for numbered levels, so that the
        // driver can later wait for the same text. What is stored is the place in the list: if
        // `1-2` comes second, 1.
        const auto wanted = std::ranges::find(levels, level, [](const auto& other) { return NumberOf(*other.Get()); });
        // Thrown before anything is saved, so an unknown level leaves the progress as it was.
        if (wanted == levels.end()) throw std::runtime_error("there is no level '" + level + "'");
        const auto index = static_cast<int>(wanted - levels.begin());
        CharacteristicInt(EnumName(LevelData::LastPlayedLevel), index, false).SaveVar();
    }
    // Written in both cases: starting at the prologue stores an explicit false.
    CharacteristicBool(EnumName(LevelData::PrologueCompleted), prologueCompleted, false).SaveVar();
}
