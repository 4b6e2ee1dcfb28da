#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// Sprites by name: `sprites: [{sprite: Art/UI/Icons/Coin}, {name: ad, sprite: Art/UI/Icons/Ad}]`.
class SpriteAtlas final : public DataAsset {
public:
    struct Entry {
        static void Describe(Fields<Entry>& fields);

        /// The sprite's own, if left out.
        std::string name;
        std::shared_ptr<Sprite> sprite;
    };

    static void Describe(Fields<SpriteAtlas>& fields);

    /// None when it has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    std::vector<Entry> sprites;
};

}  // namespace engine
