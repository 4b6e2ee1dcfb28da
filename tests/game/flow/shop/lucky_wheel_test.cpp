/*
 * Spins the lucky wheel through its popup and compares the prize shown with the coins, tickets and
 * skin that the game then reports. A prize is paid when it is collected, but also when the popup
 * is left or the game restarted in mid-spin, and each time only once. Tests that need a certain
 * prize change the popup's template, which they do before they start the game.
 */
#include <set>

#include "engine/scene/scene.h"
#include "game/flow/wheel/lucky_wheel_controller.h"
#include "shop_test.h"

using namespace testing;
using engine::SceneObject;

namespace {

class LuckyWheelTest : public ShopTest {
protected:
    // This tap on SpinButton only opens the wheel. The wheel has a button of the same name, which
    // the tests tap next to spin it.
    void OpenWheel(const std::string& through = "StoreButton") {
        Tap(through);
        Tap("SpinButton");
    }
    void SpinToThePrize() { Run("tap SpinButton\nwait 5.1"); }
    /// Makes the first slot, a skin or else 200 coins, win every time.
    void RigTheWheel() { Amend("Prefabs/UI/Popups/LuckyWheelPopup", "Probability: 0.04", "Probability: 1"); }

    static SceneObject& Find(std::string_view name) { return *engine::The<engine::Scene>().FindObject(name); }
    static std::string TextOf(const SceneObject& label) { return label.GetComponent<engine::TextLabel>()->Text(); }
    /// Goes by where things are drawn.
    static SceneObject& SlotUnderThePointer() {
        // The slots turn with the disc, so the positions of their icons show where it stopped
        // without asking the wheel's controller.
        const auto distance = [pointer = Find("Pointer").Position()](const auto& slot) {
            return glm::distance(slot->FindChild("Icon")->Position(), pointer);
        };
        return **std::ranges::min_element(Find("Disc").Children(), {}, distance);
    }
};

TEST(WheelPrizesTest, TheRollIsLookedUpInTheRunningSumOfWeights) {
    std::vector<RewardConfig> slots(3);
    slots[0].Probability = 0.5f;
    slots[1].Probability = 0.25f;
    slots[2].Probability = 0.1f;
    const WheelPrizes prizes(slots, nullptr, nullptr);
    // The sums are 0.5, 0.75 and 0.85. A roll equal to a sum still belongs to its slot, so 0.5
    // gives slot 0 and 0.51 slot 1; 1.0 lies beyond the last sum and falls to the last slot.
    for (const auto& [roll, slot] : {std::pair{0.0f, 0}, {0.5f, 0}, {0.51f, 1}, {0.76f, 2}, {1.0f, 2}}) {
        EXPECT_EQ(prizes.RewardIndexAt(roll), slot) << roll;
    }
}

TEST_F(LuckyWheelTest, EverySlotPaysWhatThePointerShows) {
    // The short rotation lets each spin end within the 1.2 seconds waited below.
    Amend("Prefabs/UI/Popups/LuckyWheelPopup", "_wheel: Disc", "_wheel: Disc\n  _rotationDuration: 0.1");
    StartWith(0, 500);
    OpenWheel();
    std::set<std::string> seen;
    // The rolls are random, so it spins until all eight slots have come up, at most 200 times; the
    // 500 tickets cover that.
    for (int spin = 0; spin < 200 && seen.size() < 8; ++spin) {
        const int coins = Coins();
        // The ticket that the spin costs is taken off in advance, so that a difference later on is
        // the prize alone.
        const int tickets = Tickets() - 1;
        Run("tap SpinButton\nwait 1.2");
        const SceneObject& slot = SlotUnderThePointer();
        seen.insert(slot.name);
        const std::string shown = TextOf(*slot.FindChild("Prize"));
        const std::string picture = slot.FindChild("Icon")->GetComponent<engine::UiImage>()->GetSprite()->Path();
        SCOPED_TRACE(slot.name + " " + shown);
        ASSERT_EQ(TextOf(Find("RewardText")), shown);
        // The prize is on show, but the coins must not change before it is collected.
        ASSERT_EQ(Coins(), coins);

        Run("tap CollectButton");
        ASSERT_EQ(Coins() - coins, picture.starts_with("Art/UI/Icons/Coin") ? std::stoi(shown) : 0);
        ASSERT_EQ(Tickets() - tickets, picture.starts_with("Art/UI/Icons/Ticket") ? std::stoi(shown) : 0);
        if (picture.starts_with("Art/Skins/")) {
            ASSERT_EQ(Worn(), shown);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(LuckyWheelTest, PegsKnockThePointerAsideAndItComesToRest) {
    StartWith(0, 1);
    OpenWheel();
    // std::remainder brings the angle into -180 to 180, so a lean of 330 degrees reads as -30.
    const auto lean = [] { return std::remainder(Find("Pointer").WorldRotation().Euler().z, 360.0f); };
    Run("tap SpinButton");
    float furthest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Run("wait 0");
        furthest = std::min(furthest, lean());
    }
    EXPECT_NEAR(furthest, -30, 1);
    EXPECT_NEAR(lean(), 0, 0.01);
}

TEST_F(LuckyWheelTest, TheSkinSlotTurnsToCoinsOnceTheLastSkinIsWon) {
    RigTheWheel();
    // Midas is the one skin still missing, so the first rigged spin wins it and the second finds
    // none left.
    StartWith(0, 2, allButMidas);
    OpenWheel("SkinsButton");
    SpinToThePrize();
    Tap("CollectButton");
    EXPECT_EQ(Worn(), "Midas");
    EXPECT_THAT(Texts(), IsSupersetOf({"(10/10)", "YOU'VE UNLOCKED ALL SLIMES", "+200"}));
    SpinToThePrize();
    Tap("CollectButton");
    EXPECT_EQ(Coins(), 200);
}

TEST_F(LuckyWheelTest, APrizeThatIsLeftBehindIsPaidOnce) {
    RigTheWheel();
    // While it turns, as it stops, and with the prize on show.
    for (const double seconds : {1.0, 3.9, 4.9, 6.0}) {
        SCOPED_TRACE(seconds);
        StartWith(0, 3, allButMidas + ",Midas");
        OpenWheel();
        // The later taps land on the fading popup.
        Run(fmt::format("tap SpinButton\nwait {}\ntap CloseButton\ntap SpinButton\ntap CloseButton\nwait 6", seconds));
        EXPECT_EQ(Coins(), 200);
        // One ticket of three is spent: the second tap on the spin button must not pay for another
        // spin.
        EXPECT_EQ(Tickets(), 2);
    }
}

TEST_F(LuckyWheelTest, QuittingInTheMiddleOfASpinKeepsItsPrize) {
    RigTheWheel();
    StartWith(0, 1, allButMidas);
    OpenWheel("SkinsButton");
    Tap("SpinButton");
    // The wheel is still turning, so the spent ticket and the prize must both have been stored by
    // now.
    Restart();
    EXPECT_EQ(Worn(), "Midas");
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(LuckyWheelTest, AnAdBuysASpinEvenIfItsRewardOutlastsThePopup) {
    RigTheWheel();
    StartWith(0, 0, allButMidas);
    OpenWheel();
    WatchAd("SpinButton");
    EXPECT_THAT(Texts(), Contains("FREE SPIN"));
    Run("wait 5");
    Tap("CollectButton");
    EXPECT_EQ(Worn(), "Midas");

    // The second ad is watched and the popup closed before the reward comes. As Midas was won
    // above, the rigged slot now pays its 200 coins.
    for (const char* button : {"SpinButton", "CloseAdButton", "CloseButton", "CloseButton"}) Tap(button);
    RewardLate();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Tickets(), 0);
}

}  // namespace
