/*
 * Rolls the slime into a dialog piece and checks how its messages are typed, completed and closed,
 * and that the world waits meanwhile. Each test writes the lane and starts the game through the
 * same helper, then goes on with the left key still down.
 */
#include "game/flow/flow_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialog : public FlowTest {
protected:
    // `messages` is a YAML list. The key is never released here, which is why the tests can wait
    // for x < -7 after the dialog without pressing anything.
    void RollInto(const std::string& messages) {
        WriteLevel("1-1", 1, 1, "[{use: Pieces/Dialog, at: [-4, 0], _messages: " + messages + "}]");
        StartIn("1-1");
        Run("key down left\nuntil x < -2");
    }
};

TEST_F(Dialog, TypesWholeCharactersWhileTheWorldStandsStillAndThenMovesOnByItself) {
    RollInto("[\"a—é!\", Bye]");
    Run("until popup == DialogPopup");
    EXPECT_THAT(Listed("popups"), ElementsAre("DialogPopup"));
    EXPECT_TRUE(Shows("Mossbeard"));
    const Json frozenAt = State()["slime"]["x"];
    // One character comes every 0.05 s. The dash and é take several bytes each in UTF-8, so a cut
    // between bytes would match none of these texts.
    for (const char* typed : {"a", "a—", "a—é", "a—é!"}) {
        EXPECT_TRUE(Shows(typed)) << typed;
        Run("wait 0.05");
    }
    EXPECT_NE(ErrorOf("tap PauseButton"), "");
    Run("wait 4.3");
    EXPECT_TRUE(Shows("Bye"));
    // The left key was down for all of these 4.5 seconds (4 * 0.05 + 4.3), so an equal x means
    // that the world stood still.
    EXPECT_EQ(State()["slime"]["x"], frozenAt);

    // The way back from -7 to 0 crosses the piece at -4, which must not speak again.
    Run("until popup == none 4.5\nuntil x < -7\nkey up left\nkey down right\nuntil x > 0");
    EXPECT_THAT(Listed("popups"), IsEmpty());
}

TEST_F(Dialog, ATapCompletesTheMessageAndTheNextMovesOn) {
    RollInto("[A long first message, A long second message]");
    Run("until popup == DialogPopup\ntap SpeechButton\nwait 6");
    EXPECT_TRUE(Shows("A long first message"));
    Run("tap SkipDialogButton\ntap SkipDialogButton");
    EXPECT_TRUE(Shows("A long second message"));
    Run("tap SpeechButton\ntap CloseDialogButton\ntap CloseDialogButton\nuntil popup == none 0.5\nuntil x < -7");
}

TEST_F(Dialog, ComesAgainAfterARestart) {
    RollInto("[Hello]");
    Run("until popup == DialogPopup\ntap CloseDialogButton\nuntil popup == none\nuntil x < -7");
    Run("tap PauseButton\nwait 0.4\ntap RestartButton\nuntil popup == DialogPopup");
}

TEST_F(Dialog, WithoutMessagesItStopsNothing) {
    RollInto("[]");
    Run("until x < -7 2");
    EXPECT_THAT(Listed("popups"), IsEmpty());
}

}  // namespace
