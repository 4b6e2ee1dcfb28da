#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Sprite;
class SpriteAtlas;

/// A character or an inline sprite, with the style that the tags before it give it.
struct StyledCharacter {
    char32_t code = 0;
    const Sprite* sprite = nullptr;
    /// Of the label's font size.
    float scale = 1;
    bool bold = false;
    /// In place of the label's colour.
    std::optional<Color> color;
    float alpha = 1;
};

/// Decodes UTF-8; a faulty byte becomes the replacement character.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// As ParsePlainText, with these tags; any other, or a malformed one, stays as text.
///
///     <b>…</b>   <size=80%>…</size>   <size=40>…</size>   <color=#ffc933>…</color>   <color="red">…</color>
///     <alpha=#88> up to the next one       <sprite name="Coin">, <sprite="any" name="Coin"> or <sprite="Coin">
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, const SpriteAtlas* sprites);

}  // namespace engine
