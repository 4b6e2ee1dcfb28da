#pragma once

#include "engine/render/sprite_renderer.h"

/// Orders its object's sprite by the height of a pivot: higher is further back, in steps of 0.1 units.
class IsometricSortingBase : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<IsometricSortingBase>& fields);

protected:
    void Sort();

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> _sortingPivot;
    std::string _sortingLayerName = "Default";
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

/// For a sprite that moves.
class IsometricSpriteSorting final : public IsometricSortingBase {
    void OnFrame() override { Sort(); }
};

/// For a sprite that stays where it starts.
class IsometricStartSpriteSorting final : public IsometricSortingBase {
    void OnFirstFrame() override { Sort(); }
};
