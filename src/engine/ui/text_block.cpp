/*
 * Measures styled characters in ems and breaks them into lines. The constructor works out one
 * advance per character and adds them up to find the breaks, and AddLine stacks each line under
 * the last. Pens walks the same lines and advances, which together cover the text without gaps, so
 * pen i belongs to character i.
 */
#include "engine/ui/text_block.h"

#include <algorithm>
#include <numeric>

#include "engine/core/runtime.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float kSpriteHeight = 1.2f;
constexpr float kSpriteMargin = 0.08f;
/// So that text does not wrap in a rectangle that was sized for it.
constexpr float kSlack = 0.001f;

float Advance(const StyledCharacter& character, const StyledCharacter* next) {
    // The box starts one margin after the pen, so a second margin leaves equal room on both sides.
    if (character.sprite) return TextBlock::SpriteBox(*character.sprite).max.x + kSpriteMargin;
    if (character.code == '\n') return 0;
    const Font& font = The<Font>();
    const float kerning = next && !next->sprite ? font.Kerning(character.code, next->code) : 0;
    return font.Advance(character.code) + kerning + (character.bold ? TextBlock::kBoldShift : 0);
}

}  // namespace

TextBlock::TextBlock(std::span<const StyledCharacter> text, float maxWidth, float letterSpacing) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const StyledCharacter* next = i + 1 < text.size() ? &text[i + 1] : nullptr;
        advances.push_back((Advance(text[i], next) + (next ? letterSpacing : 0)) * text[i].scale);
    }

    // `word` is the index after the last blank, where a line would rather break.
    std::size_t begin = 0, word = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool blank = text[i].code == ' ', feed = text[i].code == '\n';
        width += advances[i];
        // A line's first character stays even if it is too wide, or the loop would never get on.
        // Blanks do not cause a break but hang over the edge.
        if (feed || (!blank && i > begin && width > maxWidth + kSlack)) {
            // Goes back to the start of the word, which is then measured again on the new line.
            // With advances of 1 and a width of 4, "ab cd" overflows at 'd' and breaks at index 3.
            i = feed ? i + 1 : (word > begin ? word : i);
            AddLine(text, std::exchange(begin, i), i, !feed);
            width = 0;
        } else {
            ++i;
            if (blank) word = i;
        }
    }
    // Runs for empty text as well, which thus has the height of one line.
    AddLine(text, begin, text.size(), false);
}

void TextBlock::AddLine(std::span<const StyledCharacter> text, std::size_t begin, std::size_t end, bool wrapped) {
    // Blanks at a wrapped end keep their pens but do not count in the width, or they would shift
    // centred and right-aligned lines.
    std::size_t inked = end;
    while (wrapped && inked > begin && text[inked - 1].code == ' ') --inked;
    const float width = std::accumulate(advances.begin() + static_cast<std::ptrdiff_t>(begin),
                                        advances.begin() + static_cast<std::ptrdiff_t>(inked), 0.0f);
    const auto line = text.subspan(begin, end - begin);
    const float scale = line.empty() ? 1 : std::ranges::max(line, {}, &StyledCharacter::scale).scale;

    // The capitals sit in the middle of their line, which is what looks centred on a button.
    const Font& font = The<Font>();
    // `size.y` is still the top of this line here. With a line height of 1.2 and capitals of 0.7
    // the baseline is 0.95 down, leaving 0.25 above and below.
    lines.push_back({begin, end, width, size.y + scale * (font.LineHeight() + font.CapHeight()) / 2});
    size = {std::max(size.x, width), size.y + scale * font.LineHeight()};
}

std::vector<Vec2> TextBlock::Pens(const Rect& area, UiAlignment alignment) const {
    const float top = area.max.y - (area.Size().y - size.y) * AlignmentShare(alignment, 1);
    std::vector<Vec2> pens;
    Vec2 pen;
    for (const Line& line : lines) {
        pen = {area.min.x + (area.Size().x - line.width) * AlignmentShare(alignment, 0), top - line.baseline};
        for (std::size_t i = line.begin; i < line.end; pen.x += advances[i++]) pens.push_back(pen);
    }
    pens.push_back(pen);
    return pens;
}

Rect TextBlock::SpriteBox(const Sprite& sprite) {
    const Vec2 extent = sprite.PixelSize() * (kSpriteHeight / sprite.PixelSize().y);
    return Rect::Around({kSpriteMargin + extent.x / 2, The<Font>().CapHeight() / 2}, extent);
}

}  // namespace engine
