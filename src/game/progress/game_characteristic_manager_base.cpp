/*
 * Holds the characteristics and turns the two dispatcher events into writes to them. Construct has
 * the derived class fill the table, Start begins listening and OnDestroy stops it. Reads, writes
 * and listener changes by key all look up their entry through Require, which throws for an unknown
 * one.
 */
#include "game/progress/game_characteristic_manager_base.h"

namespace {

// Both operands are converted to the type of the sum before adding, so their kinds may differ.
// Converting to int keeps just the low bits: a 64-bit 2^32 + 1 counts as 1.
template <class Integer>
Integer SumAs(const CharacteristicValue& a, const CharacteristicValue& b) {
    const auto convert = [](auto number) { return static_cast<Integer>(number); };
    return WrappingSum(std::visit(convert, a), std::visit(convert, b));
}

}  // namespace

void GameCharacteristicManagerBase::Construct() {
    // Lets the table be built again: AddCharacteristic would otherwise throw at the first key
    // already present.
    _characteristics.clear();
    CreateCharacteristics();
}

void GameCharacteristicManagerBase::Start() {
    _eventDispatcher->AddListener(this, &GameCharacteristicManagerBase::SetGameCharacteristicEvent);
    _eventDispatcher->AddListener(this, &GameCharacteristicManagerBase::AddGameCharacteristicValue);
}

void GameCharacteristicManagerBase::OnDestroy() {
    _eventDispatcher->RemoveListener(this, &GameCharacteristicManagerBase::SetGameCharacteristicEvent);
    _eventDispatcher->RemoveListener(this, &GameCharacteristicManagerBase::AddGameCharacteristicValue);
}

void GameCharacteristicManagerBase::LoadCharacteristics() {
    // Loading raises no OnChanged, so whoever read a value earlier has to read it again.
    for (const auto& [key, characteristic] : _characteristics) characteristic->LoadVar();
}

CharacteristicValue GameCharacteristicManagerBase::GetCharacteristicValue(
    const CharacteristicKey& characteristicType) const {
    return Require(characteristicType).GetValue();
}

void GameCharacteristicManagerBase::AddListenerOnChange(const CharacteristicKey& characteristicType, Listener action) {
    Require(characteristicType).OnChanged.AddListener(std::move(action));
}

void GameCharacteristicManagerBase::RemoveListener(const CharacteristicKey& characteristicType,
                                                   const Listener& action) {
    Require(characteristicType).OnChanged.RemoveListener(action);
}

void GameCharacteristicManagerBase::RemoveAllListeners(const CharacteristicKey& characteristicType) {
    // Drops the listeners of every owner, not just the caller's.
    Require(characteristicType).OnChanged.RemoveAllListeners();
}

void GameCharacteristicManagerBase::AddCharacteristic(const CharacteristicKey& characteristicType,
                                                      CharacteristicValue startValue) {
    // The name alone goes on to the characteristic, without its enumeration, so members of two
    // enumerations that share a name and a kind would share one stored value.
    const std::string& name = characteristicType.name;
    if (Find(characteristicType)) throw std::invalid_argument("there is already a characteristic " + name);
    const auto make = [&name](auto value) -> std::unique_ptr<ICharacteristic> {
        // The type held by the start value picks the class: 0 makes a Characteristic<int> and
        // false a Characteristic<bool>. The last argument puts off loading until
        // LoadCharacteristics.
        return std::make_unique<Characteristic<decltype(value)>>(name, value, false);
    };
    _characteristics.emplace_back(characteristicType, std::visit(make, startValue));
}

// Inside the class the method's name hides the event type, hence the leading colons in the
// parameter.
void GameCharacteristicManagerBase::SetGameCharacteristicEvent(const ::SetGameCharacteristicEvent& event) {
    Require(event.CharacteristicType).SetValue(event.Value);
}

void GameCharacteristicManagerBase::AddGameCharacteristicValue(const AddGameCharacteristicValueEvent& event) {
    // Returns before the lookup, so with this kind even an unknown key doesn't throw.
    if (event.ValueType == CharacteristicKind::Bool) return;
    ICharacteristic& characteristic = Require(event.CharacteristicType);
    if (event.ValueType == CharacteristicKind::Long) {
        // SetValue throws unless the characteristic is itself of the 64-bit kind, as ValueType
        // decides the type of the sum but doesn't change that of the target.
        characteristic.SetValue(SumAs<std::int64_t>(characteristic.GetValue(), event.Value));
    } else {
        characteristic.SetValue(SumAs<int>(characteristic.GetValue(), event.Value));
    }
}

ICharacteristic* GameCharacteristicManagerBase::Find(const CharacteristicKey& key) const {
    // Keys match on both the enumeration's type and the member's name. The pointer handed out
    // stays valid as the table grows, because the entries own their characteristics through
    // unique_ptr, but not beyond the next Construct.
    const auto entry = std::ranges::find_if(_characteristics, [&key](const auto& held) { return held.first == key; });
    return entry == _characteristics.end() ? nullptr : entry->second.get();
}

ICharacteristic& GameCharacteristicManagerBase::Require(const CharacteristicKey& key) const {
    if (ICharacteristic* characteristic = Find(key)) return *characteristic;
    throw std::out_of_range("there is no characteristic " + key.name);
}
