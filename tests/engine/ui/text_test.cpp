/*
 * Follows rich text from its tags to the pixels on the screen. Parsing turns a string into
 * characters that carry their own style, a text block breaks such characters into lines for a
 * given width, and a label draws them. The first tests look at the parsed characters and line
 * counts; the last one finds the drawn letters in a screenshot by their green colour.
 */
#include "engine/assets/resource_store.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_label.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class TextTest : public UiTest {
protected:
    static std::vector<StyledCharacter> Parse(std::string_view text) {
        // 50 is the font size that scales refer to: a size tag of 100 gives a scale of 2.
        return ParseRichText(text, 50, The<ResourceStore>().Require<SpriteAtlas>("Prefabs/UI/Kit/InlineSprites").get());
    }

    /// What shows, with a sprite as its name in brackets and anything beyond ASCII as '?'.
    static std::string Shown(std::string_view text) {
        std::string shown;
        for (const StyledCharacter& c : Parse(text)) {
            shown += c.sprite ? "[" + c.sprite->Name() + "]" : std::string(1, c.code < 128 ? char(c.code) : '?');
        }
        return shown;
    }

    /// Around the pixels with much green, from the top left.
    static Rect GreenBounds() {
        const Bitmap shot = The<Screenshot>().Take();
        // Starts inside out, so that the first matching pixel sets both corners.
        Rect bounds{Vec2(1e6), Vec2(-1)};
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y)[1] > 200) bounds = bounds.Including(Vec2(x, y));
            }
        }
        return bounds;
    }
};

TEST_F(TextTest, TagsVanishAndMalformedOnesShow) {
    EXPECT_EQ(Shown(R"(RANDOM — <b>150</b><sprite="Coin" name="Coin">)"), "RANDOM ? 150[Coin]");
    // A sprite can be asked for by a name that differs from its own, as with ad for Ad.
    EXPECT_EQ(Shown(R"(<sprite="ad" name="ad"> 5<sprite="Icon_Ticket" name="Icon_Ticket">)"), "[Ad] 5[Ticket]");
    // The first bracket opens no tag and stays. The stray byte and the cut-off sequence after it
    // each become one character.
    EXPECT_EQ(Shown("a<<b>b \xff\xe2\x80"), "a<b ??");
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<b", "</b>", "<size=>", "<size=-5>", "<size=nan>", "<size=8x%>", "<size=%>",
          "<color=#12>", "<alpha=#zz>", "<alpha=#100>", "<sprite>", "<sprite name=No>"}) {
        // A tag that cannot be used must appear letter for letter, including a closing tag with
        // nothing to close and a sprite that does not exist.
        EXPECT_EQ(Shown(text), text);
    }
}

TEST_F(TextTest, TagsNest) {
    const auto text = Parse(R"(<size=80%>a<size=100><b>b</b></size>c</size><color="red"><alpha=#88>d</color>e)");
    ASSERT_EQ(text.size(), 5);
    // Each closing size tag returns to the size around it: 0.8, then 100 / 50 = 2, then 0.8 again
    // and at last 1.
    EXPECT_THAT((std::array{text[0].scale, text[1].scale, text[2].scale, text[3].scale}),
                testing::ElementsAre(0.8f, 2, 0.8f, 1));
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    EXPECT_EQ(text[3].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text[4].color);
    // Closing the colour does not end the alpha, so the last character keeps 136 / 255.
    EXPECT_FLOAT_EQ(text[4].alpha, 0x88 / 255.0f);
}

TEST_F(TextTest, LinesBreakBetweenWordsAndInsideOneThatIsTooLong) {
    const Vec2 word = TextBlock(Parse("0000"), 100).Size();
    const auto lines = [&](const char* text, float width) {
        return std::lround(TextBlock(Parse(text), width).Size().y / word.y);
    };
    // A word exactly as wide as the block still fits on its line.
    EXPECT_EQ(lines("0000", word.x), 1);
    // The spaces at a break do not make a line of their own.
    EXPECT_EQ(lines("00 0000   00", word.x), 3);
    EXPECT_EQ(lines("000000", word.x), 2);
    EXPECT_EQ(lines("0\n\n0", word.x), 3);
    // Even with no width a line takes one character, so the breaking comes to an end.
    EXPECT_EQ(lines("000", 0), 3);
}

TEST_F(TextTest, ALabelIsDrawnCentredShrunkToFitAndClipped) {
    Show(R"(
  - name: Window
    UiRect: {size: [400, 400]}
    UiClip: {}
    children: [{name: Text, TextLabel: {text: HH, fontSize: 100, minFontSize: 10, color: 00ff00}}]
)");
    const Rect letters = GreenBounds();
    // The window is centred on the screen, and its 400 units cover 200 pixels.
    EXPECT_LT(glm::distance(letters.Center(), Vec2(480, 270)), 2);

    ComponentOf<TextLabel>("Text").SetText("HHHHHHHHHHHH");
    RunFrames();
    EXPECT_LT(GreenBounds().Size().y, 0.7f * letters.Size().y);
    // The longer text shrinks until it fits the 200 pixels, yet still uses most of them.
    EXPECT_THAT(GreenBounds().Size().x, testing::AllOf(testing::Gt(175), testing::Lt(200)));

    RectOf("Text").SetAnchoredPosition({200, 0});
    RunFrames();
    // The label moves 100 pixels to the right, but the window's edge at 480 + 100 = 580 cuts it
    // off.
    EXPECT_NEAR(GreenBounds().max.x, 576, 4);
}

}  // namespace
}  // namespace engine
