/*
 * Keeps the list of unlocked skins and the worn skin in step with the stored preferences, and
 * sells or grants new ones. Unlocks are kept as names, and their count sets the next random price,
 * so each addition goes through AddUnlocked, which refuses duplicates. A random purchase and a
 * wheel prize both end in Grant, which stores, announces and selects the skin; a purchase of a
 * given skin only stores it. Coins are read from the characteristic manager and changed by
 * dispatching an event. PostConstruct must have loaded the stored state before the other methods
 * give useful answers.
 */
#include "game/progress/skins_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/core/random_source.h"
#include "engine/core/runtime.h"
#include "tarnvel/prefs/prefs_manager.h"

using Tarnvel::PrefsManager;

namespace {

/// The largest n with n * price + step * n * (n - 1) / 2 <= coins, or less than 0 if there is none.
double AffordableCount(int coins, int price, int step) {
    // Without a step the price is constant and a division will do. A free unlock has no limit,
    // hence infinity, which the caller cuts down.
    if (step == 0) return price == 0 ? INFINITY : std::trunc(static_cast<double>(coins) / price);
    // Solves c * n * n + d * n = coins for its larger root, with c half the step and d the price
    // less c. For 500 coins, price 100 and step 50, c is 25 and d is 75; the discriminant is 50000
    // + 5625, its root about 235.8, and (235.8 - 75) / 50 gives 3.2, so 3. Indeed 100 + 150 + 200
    // is 450, and a fourth unlock would need 700 in all.
    const float c = static_cast<float>(step) * 0.5f;
    const float d = static_cast<float>(price) - c;
    // Volatile, so that each product is rounded before the sum on every processor: no fused multiply-add.
    const volatile float linear = (c * -4) * -static_cast<float>(coins);
    const volatile float square = d * d;
    const float discriminant = linear + square;
    return discriminant < 0 ? -1 : std::floor((std::sqrt(discriminant) - d) / (c + c));
}

}  // namespace

void SkinsManager::Describe(engine::Fields<SkinsManager>& fields) {
    fields.Add("availableSkins", &SkinsManager::availableSkins);
    fields.Add("baseRandomUnlockPrice", &SkinsManager::baseRandomUnlockPrice);
    fields.Add("priceIncreasePerUnlock", &SkinsManager::priceIncreasePerUnlock);
    fields.Check(&SkinsManager::CheckSkins);
}

std::string SkinsManager::CheckSkins() const {
    if (availableSkins.empty()) return "the list of skins is empty";
    // Must come before the loop, which dereferences each entry.
    if (std::ranges::count(availableSkins, nullptr) > 0) return "the list of skins has an empty entry";
    for (auto skin = availableSkins.begin(); skin != availableSkins.end(); ++skin) {
        const std::string& name = (*skin)->CharacterName();
        const auto sameName = [&name](const auto& other) { return other->CharacterName() == name; };
        // Looks only at the entries before this one, so a skin is not compared with itself; in A,
        // B, A the third entry is reported.
        if (std::any_of(availableSkins.begin(), skin, sameName)) return fmt::format("the skin name '{}' repeats", name);
    }
    return {};
}

int SkinsManager::CurrentRandomUnlockPrice() const {
    // The first skin counts as well: with the default prices and only that one unlocked, the price
    // is 100 + 1 * 50 = 150. The product is taken in 64 bits.
    return static_cast<int>(baseRandomUnlockPrice + std::int64_t{UnlockedSkinsCount()} * priceIncreasePerUnlock);
}

bool SkinsManager::IsSkinUnlocked(const SkinDef& skin) const {
    return std::ranges::count(unlockedSkins, skin.CharacterName()) > 0;
}

std::shared_ptr<SkinDef> SkinsManager::GetRandomLockedSkin() const {
    // A copy, so that dropping the unlocked skins leaves the display list whole.
    std::vector<std::shared_ptr<SkinDef>> locked = availableSkins;
    std::erase_if(locked, [this](const auto& skin) { return IsSkinUnlocked(*skin); });
    if (locked.empty()) return nullptr;
    return locked[engine::The<engine::RandomSource>().Range(0, static_cast<int>(locked.size()))];
}

int SkinsManager::GetMaxSkinsPlayerCanUnlock() const {
    if (Coins() < CurrentRandomUnlockPrice()) return 0;
    const double affordable = AffordableCount(Coins(), CurrentRandomUnlockPrice(), priceIncreasePerUnlock);
    // With 500 coins, a price of 150 and a step of 50, two unlocks are affordable (350); if only
    // one skin is left, the answer is 1. The minimum also makes an infinite count finite before
    // the cast to int.
    const int left = static_cast<int>(availableSkins.size()) - UnlockedSkinsCount();
    return affordable < 0 ? 0 : static_cast<int>(std::min<double>(affordable, left));
}

void SkinsManager::SelectSkin(const std::shared_ptr<SkinDef>& skinDef) {
    if (!skinDef || !IsSkinUnlocked(*skinDef)) return;
    SetCurrentSkin(skinDef);
    OnSkinSelected.Invoke(*skinDef);
}

bool SkinsManager::TryUnlockRandomSkin() {
    const int price = CurrentRandomUnlockPrice();
    if (Coins() < price) return false;
    // Chosen before the payment, so a player who has every skin loses no coins. The price was read
    // earlier still, because Grant adds a name and thereby raises it.
    const std::shared_ptr<SkinDef> skin = GetRandomLockedSkin();
    if (!skin) return false;
    Pay(price);
    Grant(skin);
    return true;
}

bool SkinsManager::TryUnlockSkin(const SkinDef& skin, int price) {
    // Success without payment: the caller learns that the skin is available, not that it was just
    // bought.
    if (IsSkinUnlocked(skin)) return true;
    if (Coins() < price) return false;
    Pay(price);
    // Does not go through Grant, which would also put the skin on.
    AddUnlocked(skin.CharacterName());
    SaveUnlockedSkins();
    return true;
}

void SkinsManager::OnFirstFrame() {
    // The slot is shared and can outlive this component, so OnDestroy has to take the listener out
    // again.
    LuckyWheelSignal::OnLuckyWin().AddListener(this, &SkinsManager::OnLuckyWin);
}

void SkinsManager::OnDestroy() {
    LuckyWheelSignal::OnLuckyWin().RemoveListener(this, &SkinsManager::OnLuckyWin);
}

void SkinsManager::OnLuckyWin(const RewardConfig& rewardConfig) {
    if (rewardConfig.RewardType != RewardType::RandomSkin) return;
    const std::shared_ptr<SkinDef> skin = FindSkin(rewardConfig.RewardName);
    // An unknown name or a skin already unlocked changes nothing, not even the worn skin.
    if (skin && !IsSkinUnlocked(*skin)) Grant(skin);
}

void SkinsManager::PostConstruct() {
    LoadCurrentSkin();
    LoadUnlockedSkins();
}

void SkinsManager::LoadCurrentSkin() {
    // The first skin is the default for a new player. at(0) throws on an empty list, so the
    // unchecked [0] below is reached only with an entry present.
    currentSkin = FindSkin(PrefsManager::GetUserString(CurrentSkinKey, availableSkins.at(0)->CharacterName()));
    // The stored name fits no skin in the list. The replacement is not written back until a skin
    // is selected.
    if (!currentSkin) currentSkin = availableSkins[0];
}

void SkinsManager::LoadUnlockedSkins() {
    unlockedSkins.clear();
    // On a first run the first skin is unlocked in memory only; it reaches storage with the next
    // unlock.
    if (!PrefsManager::HasKey(UnlockedSkinsKey)) return AddUnlocked(availableSkins[0]->CharacterName());

    // Empty pieces count as names.
    const std::string names = PrefsManager::GetUserString(UnlockedSkinsKey, "");
    // For "A,B" the pieces start at 0 and 2, and a start of 4 ends the loop. The comparison admits
    // start == size, so that "A," also yields its empty last piece.
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        AddUnlocked(names.substr(start, end - start));
        start = end + 1;
    }
}

void SkinsManager::SaveUnlockedSkins() const {
    PrefsManager::SetUserData(UnlockedSkinsKey, fmt::to_string(fmt::join(unlockedSkins, ",")));
}

void SkinsManager::SetCurrentSkin(std::shared_ptr<SkinDef> skin) {
    currentSkin = std::move(skin);
    PrefsManager::SetUserData(CurrentSkinKey, currentSkin->CharacterName());
}

void SkinsManager::AddUnlocked(const std::string& name) {
    if (std::ranges::count(unlockedSkins, name) == 0) unlockedSkins.push_back(name);
}

// The order matters: SelectSkin ignores a locked skin, so the name must be added first, and saving
// precedes the event so that listeners find the unlock stored.
void SkinsManager::Grant(const std::shared_ptr<SkinDef>& skin) {
    AddUnlocked(skin->CharacterName());
    SaveUnlockedSkins();
    OnSkinUnlocked.Invoke(*skin);
    SelectSkin(skin);
}

void SkinsManager::Pay(int price) {
    // The event carries the new total, not the difference. Callers have compared the price with
    // the coins beforehand, which keeps the rest from falling below 0.
    const auto rest = static_cast<int>(std::int64_t{Coins()} - price);
    _eventDispatcher->DispatchEvent(SetGameCharacteristicEvent(Currency::Coins, rest));
}

int SkinsManager::Coins() const {
    return _characteristicManager->GetCharacteristicValue<int>(Currency::Coins);
}

std::shared_ptr<SkinDef> SkinsManager::FindSkin(std::string_view name) const {
    // CheckSkins rejects repeated names, so the first match is the only one.
    const auto skin = std::ranges::find(availableSkins, name, &SkinDef::CharacterName);
    return skin == availableSkins.end() ? nullptr : *skin;
}
