#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/event_slot.h"

/// A value tagged with its kind. Unpack it with `std::get<int>`, which throws for another kind.
using CharacteristicValue = std::variant<bool, int, std::int64_t>;

/// The sum in two's complement: it wraps around where `a + b` would overflow.
template <class Integer>
Integer WrappingSum(Integer a, Integer b) {
    // Of the promoted type, so that it is well formed for bool too: clang instantiates the constrained members of
    // Characteristic<bool> along with the class.
    using Unsigned = std::make_unsigned_t<decltype(+a)>;
    return static_cast<Integer>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
}

/// A named value that is stored the moment it changes.
class ICharacteristic {
public:
    virtual ~ICharacteristic() = default;

    /// Throws std::invalid_argument, and changes nothing, if the value is of another kind.
    virtual void SetValue(const CharacteristicValue& value) = 0;
    virtual CharacteristicValue GetValue() const = 0;
    /// Makes the value and the start value zero, and deletes what is stored.
    virtual void Clear() = 0;
    /// Takes the stored value, or else the start value.
    virtual void LoadVar() = 0;

    /// After every set, even to the same value, once that is saved. Never for LoadVar or Clear.
    engine::EventSlot<ICharacteristic&> OnChanged;
};

template <class V>
class Characteristic final : public ICharacteristic {
public:
    Characteristic(std::string name, V startValue, bool loadAtCreation);

    void SetValue(const CharacteristicValue& value) override;
    CharacteristicValue GetValue() const override { return _value; }
    void Clear() override;
    void LoadVar() override;
    void SaveVar() const;

    void Add(V amount) requires(!std::is_same_v<V, bool>);
    /// False, and no change, if that would leave less than 0.
    bool Minus(V amount) requires(!std::is_same_v<V, bool>);

private:
    std::string StoreKey() const;

    V _value;
    V _startValue;
    std::string _name;
};

using CharacteristicBool = Characteristic<bool>;
using CharacteristicInt = Characteristic<int>;
/// Saved files hold it as a float, so it comes back rounded beyond 2^24.
using CharacteristicLong = Characteristic<std::int64_t>;
