#pragma once

#include "engine/ui/rich_text.h"
#include "engine/ui/ui_alignment.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class TextBlock;

/// Flags.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// UTF-8 text in the project's typeface, with the tags of rich_text.h. It lets pointers through unless told otherwise.
class TextLabel final : public UiGraphic, public ILayoutInput {
public:
    static void Describe(Fields<TextLabel>& fields);

    TextLabel() { takesPointer = false; }

    /// As set, tags included.
    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle style);
    /// Whether tags count.
    void SetRichText(bool rich);

    /// The font size after shrinking to fit.
    float ShownFontSize() const;
    /// Prepares the letters of a text that it will be given later, with the next frame.
    void WarmText(std::string_view sample);
    /// On the baseline after the last character, in its own space.
    Vec2 EndOfText() const;

    UiLayoutSize LayoutSize(int axis) const override;

private:
    /// Quads whose pictures share a page.
    struct GlyphRun {
        int page = 0;
        UiMesh mesh;
    };
    struct InlineSprite {
        const Texture* texture = nullptr;
        Rect box;
        float alpha = 1;
    };

    void Paint(Painting& painting) override;
    /// Its text's glyphs, and the digits, which counters change in the middle of play.
    void WarmPictures(float detail) override;

    void TextChanged();
    const std::vector<StyledCharacter>& Characters() const;
    TextBlock BlockAt(float size) const;
    std::vector<Vec2> PensAt(float size) const;
    void Build(float detail);
    void AddGlyph(char32_t code, Vec2 pen, float size, float stroke, Color glyphColor, float detail);

    std::string text;
    float fontSize = 48;
    /// If given, the text shrinks as far as this to stay inside the rectangle.
    std::optional<float> minFontSize;
    UiAlignment alignment = UiAlignment::Center;
    bool wrap = false;
    FontStyle fontStyle = FontStyle::Normal;
    /// These two are in ems, so that it keeps its look at any size.
    float letterSpacing = 0;
    std::vector<std::string> samples;  // for WarmText
    float outline = 0;
    Color outlineColor{0, 0, 0};
    bool richText = true;
    std::shared_ptr<SpriteAtlas> sprites;

    mutable std::optional<std::vector<StyledCharacter>> characters;
    std::vector<GlyphRun> runs;
    std::vector<InlineSprite> inlineSprites;
    int pictureGeneration = -1;
};

}  // namespace engine
