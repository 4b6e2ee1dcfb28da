#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_alignment.h"

namespace engine {

/// Styled characters broken into lines. All lengths are in ems of the label's font size.
class TextBlock {
public:
    /// A bold letter is drawn a second time this far to the right, which keeps its counters open.
    static constexpr float kBoldShift = 0.035f;

    /// Lines break at a line feed, and after blanks to stay within `maxWidth`; a word that is too long is split.
    TextBlock(std::span<const StyledCharacter> text, float maxWidth, float letterSpacing = 0);

    Vec2 Size() const { return size; }
    /// The pen on the baseline for each character, and then for the end of the text, when aligned within `area`.
    std::vector<Vec2> Pens(const Rect& area, UiAlignment alignment) const;

    /// Where an inline sprite goes from its pen, before its character's scale.
    static Rect SpriteBox(const Sprite& sprite);

private:
    struct Line {
        std::size_t begin, end;
        float width;
        /// Below the top of the block.
        float baseline;
    };

    void AddLine(std::span<const StyledCharacter> text, std::size_t begin, std::size_t end, bool wrapped);

    std::vector<float> advances;
    std::vector<Line> lines;
    Vec2 size{0};
};

}  // namespace engine
