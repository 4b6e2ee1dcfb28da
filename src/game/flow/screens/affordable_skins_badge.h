#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "game/progress/skins_manager.h"

/// Shows on a badge how many random skins the coins pay for, or hides the badge.
inline void ShowAffordableSkins(const SkinsManager& skins, engine::SceneObject& badge, engine::TextLabel& count) {
    const int affordable = skins.GetMaxSkinsPlayerCanUnlock();
    badge.SetActive(affordable > 0);
    if (affordable > 0) count.SetText(std::to_string(affordable));
}
