#pragma once

#include "engine/scene/scene_component.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/progress/lucky_wheel_records.h"
#include "game/progress/skin_def.h"

/// The skins, which of them are unlocked and which is worn. Sells them for coins and grants those won on the wheel.
/// It loads what is stored when it is injected.
class SkinsManager final : public engine::SceneComponent, public Tarnvel::Injectable {
public:
    static void Describe(engine::Fields<SkinsManager>& fields);

    /// In display order; the first is unlocked from the start.
    const std::vector<std::shared_ptr<SkinDef>>& AvailableSkins() const { return availableSkins; }
    const std::shared_ptr<SkinDef>& CurrentSkin() const { return currentSkin; }
    int CurrentRandomUnlockPrice() const;
    /// Counts stored names, even those that belong to no skin any more.
    int UnlockedSkinsCount() const { return static_cast<int>(unlockedSkins.size()); }
    bool IsSkinUnlocked(const SkinDef& skin) const;
    /// None when all are unlocked.
    std::shared_ptr<SkinDef> GetRandomLockedSkin() const;
    /// How many random unlocks in a row the coins pay for.
    int GetMaxSkinsPlayerCanUnlock() const;

    /// Does nothing for a locked skin.
    void SelectSkin(const std::shared_ptr<SkinDef>& skinDef);
    /// Buys a locked skin and selects it. False, and no change, without the coins or such a skin.
    bool TryUnlockRandomSkin();
    /// Buys that skin, unless it is unlocked already. Raises neither event.
    bool TryUnlockSkin(const SkinDef& skin, int price);

    /// Both come after the change has been stored.
    engine::EventSlot<const SkinDef&> OnSkinUnlocked;
    engine::EventSlot<const SkinDef&> OnSkinSelected;

private:
    static constexpr std::string_view UnlockedSkinsKey = "UNS";
    static constexpr std::string_view CurrentSkinKey = "CUS";

    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnLuckyWin(const RewardConfig& rewardConfig);

    void PostConstruct();
    void LoadCurrentSkin();
    void LoadUnlockedSkins();
    void SaveUnlockedSkins() const;
    void SetCurrentSkin(std::shared_ptr<SkinDef> skin);
    void AddUnlocked(const std::string& name);
    void Grant(const std::shared_ptr<SkinDef>& skin);
    void Pay(int price);
    int Coins() const;
    std::shared_ptr<SkinDef> FindSkin(std::string_view name) const;
    std::string CheckSkins() const;

    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<Tarnvel::IEventDispatcher> _eventDispatcher{this};
    Tarnvel::PostConstructAttribute postConstruct{this, &SkinsManager::PostConstruct};

    std::vector<std::shared_ptr<SkinDef>> availableSkins;
    int baseRandomUnlockPrice = 100;
    int priceIncreasePerUnlock = 50;

    std::vector<std::string> unlockedSkins;  // each once, in the order of unlocking
    std::shared_ptr<SkinDef> currentSkin;
};
