/*
 * Plays the shop through its buttons and compares what is shown with what is saved. A test seeds
 * coins, tickets and owned skins with StartWith, taps buttons by name, then reads texts, popups
 * and prefs from the driver's state. Taps wait for popups to settle, so order matters: a button
 * can be tapped only once the popup that holds it is open. An ad pays if it runs for about five
 * seconds before it is closed, or when a test raises the SDK's reward event itself.
 */
#include "shop_test.h"

#include "engine/scene/scene.h"
#include "game/flow/reported_events.h"
#include "game/flow/screens/game_screen_view.h"
#include "game/flow/screens/menu_screen.h"
#include "game/services/ad_manager.h"

using namespace testing;

namespace {

TEST_F(ShopTest, ASkinIsBoughtWornAndKept) {
    StartWith(110, 0);
    Tap("SkinsButton");
    TapTile("Berry");
    EXPECT_THAT(Texts(), IsSupersetOf({"YOU NEED TO UNLOCK THIS FIRST!", "(1/10)",
                                       R"(UNLOCK RANDOM — <b>100</b><sprite="Coin" name="Coin">)"}));
    // Tapping a locked tile shows its hint but leaves the worn skin as it was.
    EXPECT_EQ(Worn(), "Voruz");

    Tap("UnlockRandomButton");
    // The unlocked skin is random, so its name is read back here for the later checks.
    const std::string bought = Worn();
    EXPECT_EQ(Unlocked(), "Voruz," + bought);
    // 110 - 100 leaves 10 coins, short of the next price of 150, so the same button now offers an
    // ad.
    EXPECT_THAT(Texts(),
                IsSupersetOf({"10", "(2/10)", R"(<sprite="ad" name="ad"> GET <b>+50</b><sprite="Coin" name="Coin">)"}));

    TapTile("Voruz");
    EXPECT_EQ(Worn(), "Voruz");
    EXPECT_THAT(State()["popups"], Not(Contains("SkinsPopup")));

    // No prefs are seeded for this start, so the skin and the 10 coins must come from what the
    // first run saved.
    Restart();
    Run("tap PlayButton\nuntil screen == GameScreen");
    Tap("SkinsButton");
    TapTile(bought);
    EXPECT_EQ(Worn(), bought);
    EXPECT_EQ(Coins(), 10);
}

/// The count on a screen's badge; empty while that is hidden.
template <class ScreenView>
std::string AffordableSkins() {
    const auto* view = engine::The<engine::Scene>().Find<ScreenView>();
    // The text is read only while the badge is active, since a hidden badge may still hold an old
    // count.
    return view->VoruzAvailableIndicator->IsActiveSelf() ? view->VoruzAvailableCountText->Text() : "";
}

TEST_F(ShopTest, TheBadgesCountTheSkinsThatAreAffordableAtTheRisenPrice) {
    StartWith(400, 0);  // for 100, 150 and then 200
    // 100 + 150 = 250 fits into 400, but a third skin at 200 would need 450.
    EXPECT_EQ(AffordableSkins<MenuScreenView>(), "2");
    for (const char* button : {"SkinsButton", "UnlockRandomButton", "CloseButton"}) Tap(button);
    // 300 coins are left and the price is now 150; that and the next 200 would need 350.
    EXPECT_EQ(AffordableSkins<MenuScreenView>(), "1");

    Run("tap PlayButton\nuntil screen == GameScreen");
    EXPECT_EQ(AffordableSkins<GameScreenView>(), "1");
    for (const char* button : {"SkinsButton", "UnlockRandomButton"}) Tap(button);
    // After paying 150 the player holds 150, less than the price of 200, so the badge is hidden.
    EXPECT_EQ(AffordableSkins<GameScreenView>(), "");
}

TEST_F(ShopTest, EachVisitAndEachDealIsReported) {
    StartWith(99, 0);
    Tap("SkinsButton");
    WatchAd("UnlockRandomButton");
    // The ad brought 99 coins to 133, so this unlock is paid in coins; SpinButton then opens the
    // wheel.
    for (const char* button : {"UnlockRandomButton", "SpinButton"}) Tap(button);
    // A spin costs one ticket and there are none, so the wheel's own SpinButton shows an ad.
    WatchAd("SpinButton");
    for (const char* button : {"CloseButton", "CoinsButton"}) Tap(button);
    for (const char* offer : {"ClaimCoinsButton", "ClaimTicketsButton"}) WatchAd(offer);
    // The first tap opens the wheel; the second spins it with one of the five tickets just
    // claimed.
    for (const char* button : {"SpinButton", "SpinButton"}) Tap(button);
    EXPECT_THAT(
        ReportedEvents(dataFolder),
        ElementsAre("app_open", "OpenSkins", "RewardedSkin", "UnlockSkin", "OpenLuckyWheel", "RewardedLuckyWheel",
                    "OpenStore", "StoreCoinsRewarded", "StoreTicketsRewarded", "OpenLuckyWheel", "SpinLuckyWheel"));
}

TEST_F(ShopTest, AnAdMakesUpThePriceOfASkin) {
    StartWith(99, 0);
    Tap("SkinsButton");
    WatchAd("UnlockRandomButton");
    // The ad pays 34 at a price of 100, which fits a third of the price rounded up: 99 + 34 = 133.
    EXPECT_THAT(Texts(), IsSupersetOf({"133", R"(You recieved 34<sprite="Coin" name="Coin">)"}));
    Tap("UnlockRandomButton");
    EXPECT_EQ(Coins(), 33);
}

TEST_F(ShopTest, OnlyAuthoredSkinsCountTowardsHavingThemAll) {
    // Nine real skins and a retired name make ten stored names, as many as there are skins. If the
    // retired one counted, nothing would be left to buy.
    StartWith(5000, 0, allButMidas + ",Retired");
    Tap("SkinsButton");
    Tap("UnlockRandomButton");
    EXPECT_EQ(Worn(), "Midas");
    const Json button = Button("name", "UnlockRandomButton");
    EXPECT_EQ(button["text"], "YOU'VE UNLOCKED ALL SLIMES");
    EXPECT_EQ(button["enabled"], false);
}

TEST_F(ShopTest, ALongListScrollsToTheSkinThatIsWorn) {
    // Two columns turn ten skins into five rows instead of two, which pushes the last one out of
    // reach. The asset must be replaced before the game starts.
    Amend("Prefabs/UI/Popups/SkinsPopup", "columns: 5", "columns: 2");
    StartWith(5000, 0, allButMidas);
    Tap("SkinsButton");
    EXPECT_TRUE(Button("text", "Midas").is_null());
    Tap("UnlockRandomButton");
    EXPECT_FALSE(Button("text", "Midas").is_null());

    Tap("CloseButton");
    // Nothing is asserted afterwards: the run itself must get through the popup closing while it
    // still scrolls.
    Run("tap SkinsButton\ntap CloseButton\nwait 1");  // goes in the middle of its scroll
}

TEST_F(ShopTest, TheStorePaysForAdsThatAreWatchedToTheEnd) {
    StartWith(0, 0, "Voruz,Berry,Bolt");
    Tap("StoreButton");
    Tap("ClaimTicketsButton");
    // This ad is closed without the five-second wait, so it must pay no tickets.
    Run("tap CloseAdButton\nwait 1");
    WatchAd("ClaimCoinsButton");
    // With three skins owned the price is 200, and the ad pays 67 rather than the 34 paid at 100.
    EXPECT_EQ(Coins(), 67);
    EXPECT_EQ(Tickets(), 0);

    Run("wait 1");
    WatchAd("ClaimTicketsButton");
    EXPECT_EQ(Tickets(), 5);
    EXPECT_THAT(Texts(), Contains(R"(You recieved 5<sprite="Icon_Ticket" name="Icon_Ticket">)"));
}

TEST_F(ShopTest, ARewardThatComesAfterItsPopupHasGoneIsPaidOnce) {
    const struct {
        const char *opener, *offer;
        int coins, tickets;
    } cases[] = {{"StoreButton", "ClaimCoinsButton", 34, 0},
                 {"StoreButton", "ClaimTicketsButton", 0, 5},
                 {"SkinsButton", "UnlockRandomButton", 34, 0}};
    for (const auto& [opener, offer, coins, tickets] : cases) {
        SCOPED_TRACE(offer);
        StartWith(0, 0);
        for (const char* button : {opener, offer, "CloseAdButton", "CloseButton"}) Tap(button);
        // The late reward proves something only if the popup that asked for it is really gone.
        ASSERT_THAT(State()["popups"], IsEmpty());
        RewardLate();
        // The second report finds the claim already used up, so the amounts below are those of one
        // reward.
        RewardLate();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Tickets(), tickets);
    }
}

TEST_F(ShopTest, WithoutTheAdServiceOffersDoNothing) {
    StartWith(0, 0);
    // Only the component is removed; the popups must cope with finding no ad manager.
    engine::The<engine::Scene>().Find<AdManager>()->DestroyComponentNow();
    for (const char* button :
         {"SkinsButton", "UnlockRandomButton", "CoinsButton", "ClaimCoinsButton", "SpinButton", "SpinButton"}) {
        Tap(button);
    }
    EXPECT_TRUE(State()["ad"].is_null());
    // The wheel is still open and usable after a spin that could be neither paid for nor replaced
    // by an ad.
    EXPECT_FALSE(Button("name", "SpinButton").is_null());
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
