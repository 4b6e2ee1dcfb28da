/*
 * Checks buying, wearing and counting skins against the coins in the characteristics table. Load
 * spawns a manager from a few letters, injects what it needs, attaches listeners and only then
 * runs frames. Those listeners note the prefs at the moment of the call, so the expected strings
 * prove both the order of events and that saving came first. With the default settings the random
 * price is 100 plus 50 for each name counted as unlocked.
 */
#include "game/progress/skins_manager.h"

#include "game/progress/progress_test.h"

using testing::ElementsAre;

namespace {

class SkinsManagerTest : public ProgressTest {
protected:
    /// With a skin for each letter.
    SkinsManager& Load(std::string_view names, const std::string& fields = "") {
        std::string list;
        // "AB" becomes "{_characterName: A}, {_characterName: B}, "; the comma left at the end is
        // harmless in a YAML list.
        for (const char name : names) list += fmt::format("{{_characterName: {}}}, ", name);
        auto& skins =
            *Spawn("SkinsManager: {availableSkins: [" + list + "], " + fields + "}").GetComponent<SkinsManager>();
        // Injection has to come before the first frame, when the manager may already need its
        // dependencies.
        injector->InjectInto(skins);
        skins.OnSkinUnlocked.AddListener([this](const SkinDef&) { heard.push_back("unlocked " + Stored("UNS")); });
        skins.OnSkinSelected.AddListener([this](const SkinDef&) { heard.push_back("selected " + Stored("CUS")); });
        RunFrames();
        return skins;
    }
    static std::string Stored(const std::string& key) { return Prefs().GetString("00" + key); }

    std::vector<std::string> heard;
};

TEST_F(SkinsManagerTest, APurchasePaysUnlocksSelectsAndOutlivesTheRun) {
    SkinsManager& skins = Load("AB");
    // The first skin is worn and counts as unlocked from the start, yet nothing is saved for it.
    EXPECT_TRUE(Prefs().All().empty());
    SetCoins(149);
    EXPECT_FALSE(skins.TryUnlockRandomSkin());
    // B is still locked, so selecting it changes nothing.
    skins.SelectSkin(skins.AvailableSkins()[1]);
    EXPECT_EQ(skins.CurrentSkin()->CharacterName(), "A");

    // With one skin unlocked the price is 100 + 50 = 150, which leaves 1000.
    SetCoins(1150);
    EXPECT_TRUE(skins.TryUnlockRandomSkin());
    EXPECT_FALSE(skins.TryUnlockRandomSkin()) << "none is left";
    EXPECT_THAT(heard, ElementsAre("unlocked A,B", "selected B"));

    Relaunch();
    const SkinsManager& again = Load("ABC");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(again.CurrentSkin()->CharacterName(), "B");
    // Two skins are unlocked: 100 + 2 × 50.
    EXPECT_EQ(again.CurrentRandomUnlockPrice(), 200);
    EXPECT_EQ(again.GetRandomLockedSkin()->CharacterName(), "C");
}

TEST_F(SkinsManagerTest, ANamedSkinIsBoughtOnceAndQuietly) {
    SkinsManager& skins = Load("AB");
    const SkinDef& skin = *skins.AvailableSkins()[1];
    SetCoins(30);
    EXPECT_FALSE(skins.TryUnlockSkin(skin, 31));
    EXPECT_TRUE(skins.TryUnlockSkin(skin, 10));
    // An owned skin reports success without being charged again, so 30 - 10 = 20 coins remain.
    EXPECT_TRUE(skins.TryUnlockSkin(skin, 10));
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Stored("UNS"), "A,B");
    // Unlike the random purchase, this one raises neither the unlocked nor the selected event.
    EXPECT_TRUE(heard.empty());
}

TEST_F(SkinsManagerTest, TheWheelGrantsOnlyALockedSkinThatItNames) {
    Load("ABC");
    using enum RewardType;
    // In turn: a reward of another type, a skin already owned, a name that is no skin, and the one
    // locked skin to be granted.
    for (const auto& [type, name] : {std::pair(NoAds, "B"), {RandomSkin, "A"}, {RandomSkin, "Z"}, {RandomSkin, "C"}}) {
        LuckyWheelSignal::OnLuckyWin().Invoke({type, name, nullptr});
    }
    EXPECT_THAT(heard, ElementsAre("unlocked A,C", "selected C"));
}

TEST_F(SkinsManagerTest, StoredNamesCountEvenIfTheyAreNoSkins) {
    Prefs().SetString("00UNS", "A,,Gone,A");
    Prefs().SetString("00CUS", "Gone");
    const SkinsManager& skins = Load("AB");
    // The saved choice is not among the available skins, so the first one is worn instead.
    EXPECT_EQ(skins.CurrentSkin()->CharacterName(), "A");
    // Three of the four stored entries count towards the price: 100 + 3 × 50.
    EXPECT_EQ(skins.CurrentRandomUnlockPrice(), 250);
    SetCoins(250);
    EXPECT_EQ(skins.GetMaxSkinsPlayerCanUnlock(), -1);
}

TEST_F(SkinsManagerTest, CountsTheSkinsThatTheCoinsPayFor) {
    const SkinsManager& skins = Load("ABCDEFG");
    // One of seven skins is owned, so the next cost 150, 200, 250, 300 and 350, adding up to 150,
    // 350, 600, 900 and 1250. The largest amount still gives 6, as no more are locked.
    const std::pair<int, int> cases[] = {{149, 0}, {150, 1},  {349, 1},  {350, 2},      {899, 3},
                                         {900, 4}, {1249, 4}, {1250, 5}, {INT32_MAX, 6}};
    for (const auto& [coins, count] : cases) {
        SetCoins(coins);
        EXPECT_EQ(skins.GetMaxSkinsPlayerCanUnlock(), count) << coins;
    }
    SetCoins(299);
    // At a flat 100 each, 299 coins pay for two of the three locked skins.
    EXPECT_EQ(Load("ABCD", "priceIncreasePerUnlock: 0").GetMaxSkinsPlayerCanUnlock(), 2);
    // A price of zero must not be divided by; the result is simply the three locked skins.
    EXPECT_EQ(Load("ABCD", "priceIncreasePerUnlock: 0, baseRandomUnlockPrice: 0").GetMaxSkinsPlayerCanUnlock(), 3);
}

}  // namespace
