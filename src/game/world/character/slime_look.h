#pragma once

#include <memory>

#include "engine/scene/scene_component.h"

namespace engine {
class Material;
class MeshRenderer;
class SceneLight2D;
class SpriteRenderer;
class Texture;
}  // namespace engine

class SkinDef;

/// Base of whatever wears a skin: the player's slime and the menu's.
class SlimeLook : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<SlimeLook>& fields);

protected:
    /// Shows the skin's eyes and light, and one of its textures on the body.
    void Wear(const SkinDef& skin, const std::shared_ptr<engine::Texture>& bodyTexture);

private:
    engine::Ref<engine::SceneLight2D> _light;
    engine::Ref<engine::SpriteRenderer> _eyeRenderer;
    engine::Ref<engine::SpriteRenderer> _closedEyeRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _voruzMaterial;
};
