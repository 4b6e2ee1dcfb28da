#pragma once

#include <typeindex>

#include "engine/core/enum_names.h"
#include "game/progress/characteristic.h"
#include "tarnvel/events/abstract_event.h"

/// A member of any enumeration. Members of different enumerations differ, whatever their numbers.
struct CharacteristicKey {
    template <class Enum>
    requires std::is_enum_v<Enum> CharacteristicKey(Enum member) : type(typeid(Enum)), name(engine::EnumName(member)) {}

    bool operator==(const CharacteristicKey&) const = default;

    std::type_index type;
    std::string name;
};

enum class CharacteristicKind { Bool, Int, Long };

/// `SetGameCharacteristicEvent(LevelData::PrologueCompleted, true)`. The value must be of the characteristic's kind.
class SetGameCharacteristicEvent final : public Tarnvel::AbstractEvent {
public:
    SetGameCharacteristicEvent(CharacteristicKey characteristicType, CharacteristicValue value)
        : CharacteristicType(std::move(characteristicType)), Value(value) {}

    CharacteristicKey CharacteristicType;
    CharacteristicValue Value;
};

/// `AddGameCharacteristicValueEvent(Currency::Coins, CharacteristicKind::Int, 5)`. The sum has no bounds: it may
/// fall below 0, and it wraps around.
class AddGameCharacteristicValueEvent final : public Tarnvel::AbstractEvent {
public:
    AddGameCharacteristicValueEvent(CharacteristicKey characteristicType, CharacteristicKind valueType,
                                    CharacteristicValue value)
        : CharacteristicType(std::move(characteristicType)), ValueType(valueType), Value(value) {}

    CharacteristicKey CharacteristicType;
    /// That of the sum, which must be the characteristic's. With `Bool`, nothing happens.
    CharacteristicKind ValueType;
    CharacteristicValue Value;
};
