/*
 * Turns UTF-8 text into styled characters, with or without tags. The parser eats its view from the
 * front: a tag that applies changes the style or adds a sprite, and everything else is decoded one
 * character at a time and stamped with the style in force. Bold, size and colour are stacks, so
 * closing one brings back the one around it, while alpha is a single value that each alpha tag
 * replaces.
 */
#include "engine/ui/rich_text.h"

#include <bit>

#include "engine/core/parse_number.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kLargestScale = 20;

// Needs a non-empty view and shortens it by at least a byte, which ends the callers' loops. The
// leading one bits of the first byte give the length: 0xE2 has three, so two more bytes follow.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the lead byte's payload: for three bytes the mask is 0x0f, which leaves 2 of 0xE2.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not fit stays in the view and is decoded as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// False when nothing is open, which leaves a stray closing tag as text.
template <class V>
bool Close(std::vector<V>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

class RichTextParser {
public:
    RichTextParser(float labelSize, const SpriteAtlas* atlas) : fontSize(labelSize), sprites(atlas) {}

    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Takes only the '<' of a failed tag, so a tag further in still counts: "<<b>"
                // shows one '<' and then turns bold.
                Add(TakeCharacter(text), nullptr);
            }
        }
        return std::move(characters);
    }

private:
    void Add(char32_t code, const Sprite* sprite) {
        characters.push_back({code, sprite, scales.empty() ? 1 : scales.back(), !bolds.empty(),
                              colors.empty() ? std::nullopt : std::optional(colors.back()), alpha});
    }

    // Gets the tag without its brackets. On false the styles must be as before, since the caller
    // then shows it as text.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return bolds.emplace_back(true);
        if (tag == "/b") return Close(bolds);
        if (tag == "/size") return Close(scales);
        if (tag == "/color") return Close(colors);
        if (TakePrefix(tag, "size=")) return OpenSize(Unquoted(tag));
        if (TakePrefix(tag, "color=")) return OpenColor(Unquoted(tag));
        if (TakePrefix(tag, "alpha=#")) return SetAlpha(tag);
        return TakePrefix(tag, "sprite") && AddSprite(tag);
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const float size = ParseNumber<float>(value.substr(0, value.size() - percent)).value_or(0);
        // Relative to the label and not to an enclosing size: "80%" gives 0.8, and "40" in a label
        // of 48 gives 0.83.
        const float scale = size / (percent ? 100 : fontSize);
        // Negated so that NaN is refused too; a number that did not parse is 0 and fails here.
        if (!(scale > 0 && scale <= kLargestScale)) return false;
        scales.push_back(scale);
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool SetAlpha(std::string_view digits) {
        const std::optional<unsigned char> byte = ParseNumber<unsigned char>(digits, 16);
        if (byte) alpha = static_cast<float>(*byte) / 255;
        return byte.has_value();
    }

    bool AddSprite(std::string_view attributes) {
        constexpr std::string_view kName = " name=";
        // Looked for first, so that the name wins over a value right after "sprite". All that
        // follows it is taken as the name, so it has to be the last attribute.
        if (const std::size_t name = attributes.find(kName); name != std::string_view::npos) {
            attributes.remove_prefix(name + kName.size());
        } else if (!TakePrefix(attributes, "=")) {
            return false;
        }
        const Sprite* sprite = sprites ? sprites->GetSprite(Unquoted(attributes)).get() : nullptr;
        if (sprite) Add(0, sprite);
        return sprite != nullptr;
    }

    float fontSize;
    const SpriteAtlas* sprites;
    std::vector<StyledCharacter> characters;
    std::vector<bool> bolds;
    std::vector<float> scales;
    std::vector<Color> colors;
    float alpha = 1;
};

}  // namespace

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({.code = TakeCharacter(text)});
    return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, const SpriteAtlas* sprites) {
    return RichTextParser(fontSize, sprites).Parse(text);
}

}  // namespace engine
