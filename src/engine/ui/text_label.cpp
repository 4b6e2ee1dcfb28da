/*
 * Shows text as glyph quads and inline sprites. The text is parsed when first needed and kept;
 * text blocks made from it give the shrunken font size, the layout size and the pens. Build turns
 * the pens into runs of quads, and Paint draws these, rebuilding them first if the mesh is dirty
 * or the picture cache has a new generation. Whatever changes the characters has to go through
 * TextChanged, or the kept ones would go on being shown.
 */
#include "engine/ui/text_label.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/font.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kItalicSlant = 0.2f;
/// Shrinking goes in steps, which keeps the number of glyph sizes down.
constexpr float kShrinkStep = 0.94f;

bool Has(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

}  // namespace

void TextLabel::Describe(Fields<TextLabel>& fields) {
    fields.Include<UiGraphic>();
    fields.Add("text", &TextLabel::text);
    fields.Add("fontSize", &TextLabel::fontSize).Range(1, 1000);
    fields.Add("minFontSize", &TextLabel::minFontSize);
    fields.Add("alignment", &TextLabel::alignment);
    fields.Add("wrap", &TextLabel::wrap);
    fields.Add("fontStyle", &TextLabel::fontStyle);
    fields.Add("letterSpacing", &TextLabel::letterSpacing);
    fields.Add("outline", &TextLabel::outline).Range(0, 0.5f);
    fields.Add("outlineColor", &TextLabel::outlineColor);
    fields.Add("richText", &TextLabel::richText);
    fields.Add("sprites", &TextLabel::sprites);
    fields.Check([](const TextLabel& label) {
        return label.minFontSize.value_or(1) >= 1 ? "" : "'minFontSize' must be at least 1";
    });
}

void TextLabel::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    TextChanged();
}

void TextLabel::SetFontStyle(FontStyle style) {
    if (std::exchange(fontStyle, style) != style) TextChanged();
}

void TextLabel::SetRichText(bool rich) {
    if (std::exchange(richText, rich) != rich) TextChanged();
}

// Tries smaller sizes until the block fits or the minimum is reached. With a minimum of 44, 48
// goes to 45.12 and then to 44, not 42.41. Without a minimum the loop does not run.
float TextLabel::ShownFontSize() const {
    constexpr float kSlack = 0.5f;
    const Vec2 room = OwnRect().Size() + kSlack;
    float size = fontSize;
    while (size > minFontSize.value_or(fontSize)) {
        // Lines are broken anew for each size, because a smaller one has room for more ems.
        const Vec2 needed = BlockAt(size).Size() * size;
        if (needed.x <= room.x && needed.y <= room.y) break;
        size = std::max(size * kShrinkStep, *minFontSize);
    }
    return size;
}

Vec2 TextLabel::EndOfText() const {
    return PensAt(ShownFontSize()).back();
}

UiLayoutSize TextLabel::LayoutSize(int axis) const {
    // The width is asked for as if nothing wrapped. The height depends on the rectangle's width if
    // the text wraps, so that has to be set by then. Both use the authored size and not the
    // shrunken one.
    const TextBlock block = axis == 0 ? TextBlock(Characters(), kUnlimited, letterSpacing) : BlockAt(fontSize);
    return {.preferred = block.Size()[axis] * fontSize};
}

void TextLabel::Paint(Painting& painting) {
    const int generation = The<PictureCache>().Generation();
    // The exchange comes first so that the generation is noted even when the mesh is dirty;
    // otherwise the next paint would build again.
    if (std::exchange(pictureGeneration, generation) != generation || painting.dirty) Build(painting.detail);

    Brush brush = painting.brush;
    brush.toScreen.origin = glm::round(brush.toScreen.origin);  // the baselines are on whole pixels from here
    for (const GlyphRun& run : runs) {
        // The whole page, as AddGlyph has already moved the corners' texture coordinates to their
        // place on it.
        brush.picture = {.page = run.page, .extent = Vec2(1)};
        painting.list.AddTriangles(brush, run.mesh.vertices, run.mesh.indices);
    }
    for (const auto& [texture, box, alpha] : inlineSprites) {
        // The scale at which the texture is shown: at detail 2, a box 50 high with a texture of
        // 200 gives 0.5.
        brush.picture = texture->PictureAt(painting.detail * box.Size().y / texture->Size().y);
        // Starts from the painting's tint each time, so that one sprite's alpha does not carry
        // over to the next.
        brush.tint.a = painting.brush.tint.a * alpha;
        painting.list.AddQuad(brush, box);
    }
}

void TextLabel::WarmText(std::string_view sample) {
    samples.emplace_back(sample);
    The<UiSystem>().Warm(*this);
}

// Asks for the pictures that Build and Paint will ask for. The sizes and strokes here must follow
// theirs, or the wrong pictures would be warmed.
void TextLabel::WarmPictures(float detail) {
    const float labelSize = ShownFontSize();
    const auto warm = [&](char32_t code, float scale) {
        if (outline > 0) The<Font>().Glyph(code, labelSize * scale * detail, outline);
        The<Font>().Glyph(code, labelSize * scale * detail);
    };
    const auto warmAll = [&](const std::vector<StyledCharacter>& shown) {
        for (const StyledCharacter& character : shown) {
            if (character.sprite) {
                const Texture& texture = *character.sprite->GetTexture();
                texture.PictureAt(detail * TextBlock::SpriteBox(*character.sprite).Size().y * labelSize *
                                  character.scale / texture.Size().y);
            } else if (character.code > ' ') {
                warm(character.code, character.scale);
            }
        }
    };
    warmAll(Characters());
    // Emptied as it is read, so each sample is warmed once.
    for (const std::string& sample : std::exchange(samples, {}))
        warmAll(richText ? ParseRichText(sample, fontSize, sprites.get()) : ParsePlainText(sample));
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) warm(digit, 1);
}

void TextLabel::TextChanged() {
    characters.reset();
    MarkMeshDirty();
    MarkLayoutDirty();
}

// Parsed on first use after a change. The reference holds until the next TextChanged.
const std::vector<StyledCharacter>& TextLabel::Characters() const {
    if (!characters) {
        characters = richText ? ParseRichText(text, fontSize, sprites.get()) : ParsePlainText(text);
        // Bold from the label's style is written into the characters, which is why a change of
        // style has to drop them.
        for (StyledCharacter& character : *characters) character.bold |= Has(fontStyle, FontStyle::Bold);
    }
    return *characters;
}

TextBlock TextLabel::BlockAt(float size) const {
    // The width in ems: 480 units hold 10 at size 48 and 12 at size 40.
    return {Characters(), wrap ? OwnRect().Size().x / size : kUnlimited, letterSpacing};
}

std::vector<Vec2> TextLabel::PensAt(float size) const {
    const Rect area = OwnRect().LocalRect();
    // The block works in ems, so the area is divided by the size and the pens are multiplied back.
    std::vector<Vec2> pens = BlockAt(size).Pens({area.min / size, area.max / size}, alignment);
    for (Vec2& pen : pens) pen *= size;
    return pens;
}

void TextLabel::Build(float detail) {
    runs.clear();
    inlineSprites.clear();
    const float labelSize = ShownFontSize();
    const std::vector<Vec2> pens = PensAt(labelSize);
    // All outlines go before all fills, so that no letter's outline covers its neighbour.
    for (const bool outlining : {true, false}) {
        if (outlining && outline == 0) continue;
        for (std::size_t i = 0; i < Characters().size(); ++i) {
            const StyledCharacter& character = Characters()[i];
            // Puts the baseline on a whole pixel: at detail 2, 10.3 becomes 21 pixels, or 10.5.
            // Rounding x too would make the spacing uneven.
            const Vec2 pen(pens[i].x, std::round(pens[i].y * detail) / detail);
            const float size = labelSize * character.scale;
            const float alpha = GetColor().a * character.alpha;
            // Only in the pass for fills, which runs with or without an outline, so each sprite is
            // added once.
            if (character.sprite && !outlining) {
                const Rect box = TextBlock::SpriteBox(*character.sprite);
                const Texture* texture = character.sprite->GetTexture().get();
                inlineSprites.push_back({texture, {pen + box.min * size, pen + box.max * size}, alpha});
            }
            if (character.sprite || character.code <= ' ') continue;

            // The label's alpha is already in `alpha`. Left in the colour as well, 0.5 would come
            // out as 0.25.
            Color ink = outlining ? outlineColor : character.color.value_or(GetColor().WithAlpha(1));
            ink.a *= alpha;
            const float stroke = outlining ? outline : 0;
            AddGlyph(character.code, pen, size, stroke, ink, detail);
            if (character.bold)
                AddGlyph(character.code, pen + Vec2(TextBlock::kBoldShift * size, 0), size, stroke, ink, detail);
        }
    }
}

void TextLabel::AddGlyph(char32_t code, Vec2 pen, float size, float stroke, Color glyphColor, float detail) {
    const GlyphImage glyph = The<Font>().Glyph(code, size * detail, stroke);
    if (glyph.box.Size().x <= 0) return;
    // Compares with the last run only. Joining an earlier run of the same page would change the
    // drawing order, so pages 0, 1, 0 make three runs.
    if (runs.empty() || runs.back().page != glyph.picture.page) runs.push_back({glyph.picture.page});
    UiMesh& mesh = runs.back().mesh;
    mesh.AddQuad({glyph.box.min * size, glyph.box.max * size}, glyphColor);
    const float slant = Has(fontStyle, FontStyle::Italic) ? kItalicSlant : 0;
    // The four corners just added, still placed around a pen at the origin. Their y is thus the
    // height above the baseline, and a corner 10 up leans 2 to the right.
    for (Vertex& corner : std::span(mesh.vertices).last(4)) {
        corner.position += pen + Vec2(corner.position.y * slant, 0);
        corner.uv = glyph.picture.ToPage(corner.uv);
    }
}

}  // namespace engine
