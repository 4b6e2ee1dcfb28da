/*
 * Describes one skin as data: a name, its pictures and a light intensity, filled in through
 * Describe and from then on only read through const accessors.
 */
#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace engine {
// Declarations are enough here because the pictures are held by shared_ptr; code that looks inside
// one includes its header.
class Sprite;
class Texture;
}  // namespace engine

/// One look of the slime.
class SkinDef final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<SkinDef>& fields);

    /// Shown to the player, and the name under which the skin is stored.
    const std::string& CharacterName() const { return _characterName; }
    // The picture accessors return a reference to the skin's own pointer. Copy the pointer to keep
    // a picture longer than the skin.
    const std::shared_ptr<engine::Sprite>& CharacterPreview() const { return _characterPreview; }
    const std::shared_ptr<engine::Texture>& NormalCharacter() const { return _normalCharacter; }
    const std::shared_ptr<engine::Texture>& SlipperCharacter() const { return _slipperCharacter; }
    const std::shared_ptr<engine::Texture>& StickyCharacter() const { return _stickyCharacter; }
    const std::shared_ptr<engine::Sprite>& Eye() const { return _eye; }
    const std::shared_ptr<engine::Sprite>& ClosedEye() const { return _closedEye; }
    float LightIntensity() const { return _lightIntensity; }

private:
    // The skin's identity in storage: after a rename, players whose stored list has the old name
    // find the skin locked.
    std::string _characterName;
    std::shared_ptr<engine::Sprite> _characterPreview;
    std::shared_ptr<engine::Texture> _normalCharacter;
    std::shared_ptr<engine::Texture> _slipperCharacter;
    std::shared_ptr<engine::Texture> _stickyCharacter;
    std::shared_ptr<engine::Sprite> _eye;
    std::shared_ptr<engine::Sprite> _closedEye;
    float _lightIntensity = 0;
};
