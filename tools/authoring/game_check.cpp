/*
 * Holds loaded templates to the game's rules. The constructor of GameCheck does all the work in
 * two passes: the first checks the level lists and the slimes and notes which templates are listed
 * and which are menus, and the second checks the levels, which depends on those notes. Refuse
 * turns a broken rule into a line that starts with the template's file, and CheckGameRules returns
 * the lines.
 */
#include "authoring/game_check.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/assets/resource_store.h"
#include "engine/core/enum_names.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/character_controller.h"
#include "game/world/levels/claim_key_command.h"
#include "game/world/levels/levels_manager.h"

using namespace engine;

namespace {

using Templates = std::vector<std::shared_ptr<ObjectTemplate>>;

template <class T>
std::vector<T*> AllIn(const ObjectTemplate& source) {
    return source.Root().GetComponentsInChildren<T>(Inactive::Include);
}

class GameCheck {
public:
    explicit GameCheck(const Templates& templates) {
        for (const auto& source : templates) {
            for (const auto* manager : AllIn<LevelsManager>(*source)) CheckCatalogue(*manager);
            if (const auto* slime = source->Root().GetComponent<CharacterController>()) {
                CheckSlime(*source, *slime);
                for (const auto& other : templates) CheckLayers(*other, slime->GroundLayer());
            }
        }
        for (const auto& source : templates) {
            // Levels/A qualifies, Levels/Old/A does not, as its parent is Levels/Old. A listed
            // level is checked wherever it lies.
            const bool inLevelFolder = std::filesystem::path(source->Path()).parent_path() == "Levels";
            if (inLevelFolder || listed.contains(source.get())) CheckLevel(*source);
        }
    }

    std::vector<std::string> faults;

private:
    template <class... Args>
    void Refuse(const ObjectTemplate& source, fmt::format_string<Args...> format, Args&&... args) {
        faults.push_back(The<ResourceStore>().FindFile(source.Path(), ".yaml") + ": " +
                         fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckCatalogue(const LevelsManager& manager) {
        // Both maps belong to one manager, so two managers may list the same level without a
        // clash.
        std::map<std::pair<int, int>, std::string> pathsByNumber;
        std::map<std::string, std::string> pathsBySecretKey;
        const auto enter = [&](const TemplateOf<LevelDef>& level, bool numbered) {
            if (!level) return;
            const ObjectTemplate& source = *level.Template();
            listed.insert(&source);

            const std::pair number(level->Chapter(), level->LevelNumber());
            if (const auto other = pathsByNumber.find(number); other != pathsByNumber.end()) {
                Refuse(source, "'{}' is level {}-{} too", other->second, number.first, number.second);
            }
            // The prologue and the menu are compared with the numbered levels but not entered, so
            // those two may share a number with each other. This needs the numbered levels to be
            // entered first, as the calls below do.
            if (numbered) pathsByNumber.emplace(number, source.Path());

            for (const auto& secret : level->SecretTriggers()) {
                // emplace leaves a key that is taken alone and returns its entry, so path is the
                // level that had it first. Equal keys within one level pass here and are left to
                // the _id test in CheckLevel.
                const auto& [key, path] = *pathsBySecretKey.emplace(level->SecretKey(*secret), source.Path()).first;
                if (path != source.Path()) Refuse(source, "a secret of '{}' is stored as {} too", path, key);
            }
        };
        for (const auto& level : manager.Levels) enter(level, true);
        enter(manager.PrologueLevel, false);
        enter(manager.MenuLevel, false);
        menuLevels.insert(manager.MenuLevel.Template().get());
    }

    void CheckLevel(const ObjectTemplate& source) {
        const auto* level = source.Root().GetComponent<LevelDef>();
        if (!level) return Refuse(source, "the level has no LevelDef on its root");
        // Menus are let off the finish and the spawn point; the rules for secrets below hold for
        // them too.
        if (!menuLevels.contains(&source)) {
            if (!level->FinishListener()) Refuse(source, "the level has no _finishListener");
            if (!source.Root().FindChild(LevelsManager::SPAWN_POINT_NAME)) {
                Refuse(source, "the level has no child named {}", LevelsManager::SPAWN_POINT_NAME);
            }
        }

        const auto& secrets = level->SecretTriggers();
        for (SecretTrigger* secret : AllIn<SecretTrigger>(source)) {
            // Compares by identity, so a listed secret of the same name does not stand in for this
            // one.
            if (std::ranges::count(secrets, secret, &Ref<SecretTrigger>::Get) > 0) continue;
            Refuse(source, "the secret '{}' is not listed in _secretTriggers", secret->Object().name);
        }
        std::set<int> ids;
        for (const auto& secret : secrets) {
            if (!ids.insert(secret->ID()).second) Refuse(source, "two secrets have the _id {}", secret->ID());
        }
    }

    void CheckSlime(const ObjectTemplate& source, const CharacterController& slime) {
        using State = CharacterController::CharacterState;
        // Walks the enum itself, so a state added there needs a row in each slime.
        for (const EnumMember& mode : EnumMembers<State>()) {
            if (!slime.HasMode(static_cast<State>(mode.value)))
                Refuse(source, "the slime has no row for {}", mode.name);
        }
    }

    /// The slime finds hazards by its ground test, which would also let it stand on a pickup.
    void CheckLayers(const ObjectTemplate& source, LayerMask ground) {
        for (const auto* collider : AllIn<Collider2D>(source)) {
            const SceneObject& object = collider->Object();
            const bool isGround = ground.Contains(object.layer);
            // The tag is tested first: a hazard that also has a trigger listener must still be on
            // the ground layer.
            if (object.tag == "Damage") {
                if (!isGround) Refuse(source, "the hazard '{}' is off the slime's groundLayer", object.name);
            } else if (isGround &&
                       (object.GetComponent<OnTrigger2DListener>() || object.GetComponent<ClaimKeyCommand>())) {
                Refuse(source, "the pickup '{}' is on the slime's groundLayer", object.name);
            }
        }
    }

    // Held by address, so a listed level is recognised only if the manager refers to the very
    // object in the given list.
    std::set<const ObjectTemplate*> listed, menuLevels;
};

}  // namespace

std::vector<std::string> CheckGameRules(const Templates& templates) {
    return GameCheck(templates).faults;
}
