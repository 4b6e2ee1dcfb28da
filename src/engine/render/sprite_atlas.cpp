/*
 * Finds sprites by name in a linear search where the first match wins; an entry's own name, if it
 * has one, hides that of its sprite.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/assets/fields.h"

namespace engine {

void SpriteAtlas::Entry::Describe(Fields<Entry>& fields) {
    fields.Add("name", &Entry::name);
    fields.Add("sprite", &Entry::sprite).Required();
}

void SpriteAtlas::Describe(Fields<SpriteAtlas>& fields) {
    fields.Add("sprites", &SpriteAtlas::sprites);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Entry& entry : sprites) {
        if (entry.name.empty() ? entry.sprite->Name() == name : entry.name == name) return entry.sprite;
    }
    return nullptr;
}

}  // namespace engine
