/*
 * Checks how stored game values change, both through events sent to the table and on single
 * characteristics. An event goes from the dispatcher to the table, which updates the value, writes
 * it to the prefs and then calls the listeners for that key. The tests therefore look in three
 * places: the value, the prefs and what the listeners heard. Prefs keys join a fixed prefix, the
 * kind and the name, as in 00CharIntCoins.
 */
#include "game/progress/progress_test.h"

namespace {

class CharacteristicTest : public ProgressTest {
protected:
    void AddCoins(CharacteristicKind kind, CharacteristicValue amount) {
        dispatcher.DispatchEvent(AddGameCharacteristicValueEvent(Currency::Coins, kind, amount));
    }
};

TEST_F(CharacteristicTest, ChangesAreStoredBeforeTheyAreAnnouncedAndOutliveTheRun) {
    EXPECT_EQ(table->GetCharacteristicValue<int>(Currency::Tickets), 1);
    EXPECT_TRUE(Prefs().All().empty());

    std::vector<int> stored;
    // Reads the prefs from inside the listener, so a value announced before it was stored would
    // show up as the old number.
    table->AddListenerOnChange(Currency::Coins,
                               [&](ICharacteristic&) { stored.push_back(Prefs().GetInt("00CharIntCoins")); });
    SetCoins(250);
    // Setting the same value again still counts as a change and is announced.
    SetCoins(250);
    // 250 - 300 gives -50: adding through the table has no floor at zero.
    AddCoins(CharacteristicKind::Int, -300);
    // Loading again must call no listener, or a fourth number would be recorded.
    table->LoadCharacteristics();
    dispatcher.DispatchEvent(SetGameCharacteristicEvent(LevelData::PrologueCompleted, true));
    EXPECT_THAT(stored, testing::ElementsAre(250, 250, -50));
    EXPECT_EQ(Prefs().GetInt("00CharBoolPrologueCompleted"), 1);

    table->OnDestroy();
    // The table has stopped listening, so 7 is neither applied nor stored and the relaunch finds
    // -50.
    SetCoins(7);
    Relaunch();
    EXPECT_EQ(Coins(), -50);
    EXPECT_TRUE(table->GetCharacteristicValue<bool>(LevelData::PrologueCompleted));
}

TEST_F(CharacteristicTest, ListenersGoOneByOneOrAllAtOnce) {
    struct Counter : engine::Tracked {
        void Hear(ICharacteristic&) { ++heard; }
        int heard = 0;
    } first, second;
    // A listener is given as object and method, so the same pair can be built again to remove it.
    table->AddListenerOnChange(Currency::Coins, {&first, &Counter::Hear});
    table->AddListenerOnChange(Currency::Coins, {&second, &Counter::Hear});
    SetCoins(1);
    // Both listeners share one method; the object must tell them apart, or second would miss the
    // next change.
    table->RemoveListener(Currency::Coins, {&first, &Counter::Hear});
    SetCoins(2);
    table->RemoveAllListeners(Currency::Coins);
    SetCoins(3);
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 2);
}

TEST_F(CharacteristicTest, AWrongKindOrKeyChangesNothing) {
    // Shares only the enumerator's name with Currency, so the lookup must depend on the enum's
    // type as well.
    enum class Stranger { Coins = 2 };
    EXPECT_THROW(dispatcher.DispatchEvent(SetGameCharacteristicEvent(LevelData::PrologueCompleted, 1)),
                 std::invalid_argument);
    EXPECT_THROW(AddCoins(CharacteristicKind::Long, 1), std::invalid_argument);
    EXPECT_THROW(dispatcher.DispatchEvent(SetGameCharacteristicEvent(Stranger::Coins, 1)), std::out_of_range);
    // Unlike the Long case, adding to an int as a Bool throws nothing; it just has no effect.
    AddCoins(CharacteristicKind::Bool, 1);
    EXPECT_TRUE(Prefs().All().empty());
}

TEST_F(CharacteristicTest, SumsWrapAround) {
    SetCoins(INT32_MAX);
    // C++ leaves signed overflow undefined, so a plain int addition would not guarantee this
    // result.
    AddCoins(CharacteristicKind::Int, 1);
    EXPECT_EQ(Coins(), INT32_MIN);
}

TEST_F(CharacteristicTest, MinusStopsAtZeroAndClearIsSilent) {
    CharacteristicInt lives("Lives", 3, true);
    int changes = 0;
    lives.OnChanged.AddListener([&](ICharacteristic&) { ++changes; });
    // Taking 5 from 3 is refused and leaves 3, which is why taking 3 then succeeds.
    EXPECT_FALSE(lives.Minus(5));
    EXPECT_TRUE(lives.Minus(3));
    lives.Add(2);
    EXPECT_EQ(Prefs().GetInt("00CharIntLives"), 2);

    lives.Clear();
    // Reloading would bring the 2 back if Clear had left it in the prefs.
    lives.LoadVar();
    EXPECT_EQ(std::get<int>(lives.GetValue()), 0);
    // Only Minus(3) and Add(2) were heard; the refused Minus, Clear and LoadVar were not.
    EXPECT_EQ(changes, 2);
}

TEST_F(CharacteristicTest, A64BitValueIsStoredAsAFloat) {
    // A float holds 24 significant bits, so 2^24 + 1 rounds to 2^24. INT64_MAX rounds up to 2^63,
    // which no int64 can hold, so loading has to clamp it.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{16'777'217, 16'777'216}, {INT64_MAX, INT64_MAX}};
    for (const auto& [set, loaded] : cases) {
        CharacteristicLong("Score", 0, false).SetValue(set);
        EXPECT_EQ(Prefs().GetFloat("00CharLongScore"), static_cast<float>(set));
        // A second object, told to load, reads what the first one stored.
        EXPECT_EQ(std::get<std::int64_t>(CharacteristicLong("Score", 0, true).GetValue()), loaded);
    }
}

}  // namespace
