#pragma once

#include "game/progress/characteristic_events.h"
#include "tarnvel/context/lifecycle.h"
#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/injection/injectable.h"

/// A table of characteristics. They are read and observed here, and changed only through the two dispatcher events,
/// which it hears from its start phase on. A key that it does not hold throws std::out_of_range.
class GameCharacteristicManagerBase : public engine::Tracked,
                                      public Tarnvel::Injectable,
                                      public Tarnvel::IStartable,
                                      public Tarnvel::IDestroyable {
public:
    using Listener = engine::Delegate<ICharacteristic&>;

    void Start() override;
    void OnDestroy() override;

    /// Until then, each holds its start value.
    void LoadCharacteristics();

    CharacteristicValue GetCharacteristicValue(const CharacteristicKey& characteristicType) const;
    /// The same, unpacked: `GetCharacteristicValue<int>(Currency::Coins)`.
    template <class V>
    V GetCharacteristicValue(const CharacteristicKey& characteristicType) const {
        return std::get<V>(GetCharacteristicValue(characteristicType));
    }

    void AddListenerOnChange(const CharacteristicKey& characteristicType, Listener action);
    void RemoveListener(const CharacteristicKey& characteristicType, const Listener& action);
    void RemoveAllListeners(const CharacteristicKey& characteristicType);

protected:
    virtual void CreateCharacteristics() = 0;
    /// Of the start value's kind. A second one under the same key throws std::invalid_argument.
    void AddCharacteristic(const CharacteristicKey& characteristicType, CharacteristicValue startValue);

private:
    void Construct();
    void SetGameCharacteristicEvent(const ::SetGameCharacteristicEvent& event);
    void AddGameCharacteristicValue(const AddGameCharacteristicValueEvent& event);
    ICharacteristic* Find(const CharacteristicKey& key) const;
    ICharacteristic& Require(const CharacteristicKey& key) const;

    std::vector<std::pair<CharacteristicKey, std::unique_ptr<ICharacteristic>>> _characteristics;
    Tarnvel::Injected<Tarnvel::IEventDispatcher> _eventDispatcher{this};
    Tarnvel::PostConstructAttribute postConstruct{this, &GameCharacteristicManagerBase::Construct};
};
