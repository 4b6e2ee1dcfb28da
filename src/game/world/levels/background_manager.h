#pragma once

#include "engine/scene/scene_object.h"

enum class BackgroundType { Cave, Forest, Desert, LavaCave, Field, Jungle };

struct Background {
    static void Describe(engine::Fields<Background>& fields);

    engine::Ref<engine::SceneObject> BackgroundObject;
    ::BackgroundType BackgroundType = ::BackgroundType::Cave;
};

/// Switches between the scene's backdrops.
class BackgroundManager final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<BackgroundManager>& fields);

    /// Shows all of that type and hides the others.
    void SetBackground(BackgroundType backgroundType);

private:
    std::vector<Background> _backgrounds;
};
