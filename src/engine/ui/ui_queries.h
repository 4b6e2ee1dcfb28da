#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class TextLabel;

// What the player can see of the UI and do with it right now. Screen points are pixels from the bottom left.

/// Whether a press there would land on the UI, and so not on the world.
bool IsOverUi(Vec2 screenPoint);

struct ReachableButton {
    Ref<SceneObject> object;
    /// That of its first visible label, as set.
    std::string text;
    Rect screenBounds;
    bool interactable;
};

/// The objects with an IUiButton that a press at their centre would reach, in hierarchy order.
std::vector<ReachableButton> ReachableButtons();

/// The labels with a text that are drawn, not faded out and not wholly clipped, in drawing order.
std::vector<TextLabel*> VisibleLabels();

}  // namespace engine
