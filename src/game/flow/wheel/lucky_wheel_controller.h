#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "game/flow/wheel/wheel_prizes.h"

class LuckyWheelPopupMediator;

/// The lucky wheel: spun for tickets or an ad, it stops on a prize drawn beforehand, shows it and pays on collection.
/// Its popup injects it before its first frame. Slot i must be under the pointer when `_wheel` is turned by i slots.
class LuckyWheelController final : public engine::SceneComponent, public Tarnvel::Injectable, public LuckyWheelSignal {
public:
    static void Describe(engine::Fields<LuckyWheelController>& fields);

    void AttachMediator(LuckyWheelPopupMediator* popupMediator);
    /// Pays the prize that is still owed, if any, and takes no more spins.
    void Settle();

private:
    static constexpr int kNoPrize = -1;

    void OnFirstFrame() override { InitializeWheel(); }
    void OnApplicationQuit() override { Settle(); }
    std::string CheckSlots() const;

    void InitializeWheel();
    void UpdateWheelUI();
    void UpdateCurrencies();
    void OnChangeCharacteristic(ICharacteristic&) { UpdateCurrencies(); }
    void OnSkinUnlocked(const SkinDef&);
    void OnRewardedAdReady(bool isReady);

    int Tickets() const;
    bool CanSpin() const { return !settled && !_isSpinning && _winningIndex == kNoPrize; }
    void SpinForTickets();
    void SpinForRewarded();
    void Spin();
    engine::FrameRoutine ShowRewardSoon();
    void ShowReward();
    void CollectReward();

    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<Tarnvel::IEventDispatcher> _eventDispatcher{this};
    Tarnvel::Injected<SkinsManager> _skinsManager{this};

    std::vector<engine::Ref<engine::TextLabel>> _wheelTexts;
    std::vector<engine::Ref<engine::UiImage>> _wheelIcons;
    engine::Ref<engine::SceneObject> _wheel, _rewardPanel;
    float _rotationDuration = 4;
    engine::Ref<engine::TextLabel> _rewardText, _spinText, _ticketsText;
    engine::Ref<engine::UiImage> _rewardImage;
    engine::Ref<engine::UiPushButton> _collectButton, _closeButton, _spinButton;
    std::vector<RewardConfig> _rewardsConfig;
    std::shared_ptr<LuckyWheelSettings> _luckyWheelSettings;

    std::optional<WheelPrizes> prizes;  // from the first frame on
    engine::TweenHandle turning;
    bool settled = false;
    bool _spinForRewarded = false;
    bool _isSpinning = false;
    int _winningIndex = kNoPrize;
    engine::Ref<LuckyWheelPopupMediator> _luckyWheelPopupMediator;
};
