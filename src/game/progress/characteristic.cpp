/*
 * Keeps a typed value in memory and writes it to the preferences at each set. Add and Minus go
 * through SetValue, so their changes are saved first and announced afterwards. The 64-bit kind is
 * stored as a float, which is why loading it needs a conversion back.
 */
#include "game/progress/characteristic.h"

#include <limits>

#include "tarnvel/prefs/prefs_manager.h"

using Tarnvel::PrefsManager;

namespace {

/// Towards zero; what lies beyond the range gives its nearest end.
std::int64_t Truncate(float stored) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Casting a float outside the target's range is undefined. The largest 64-bit integer, 2^63 -
    // 1, has no exact float, so the bound is 2^63 itself and the comparison strict. NaN fails both
    // tests and ends as the minimum.
    constexpr float kBeyond = 0x1p63f;
    if (stored > -kBeyond && stored < kBeyond) return static_cast<std::int64_t>(stored);
    return stored > 0 ? Limits::max() : Limits::min();
}

}  // namespace

template <class V>
Characteristic<V>::Characteristic(std::string name, V startValue, bool loadAtCreation)
    : _value(startValue), _startValue(startValue), _name(std::move(name)) {
    if (loadAtCreation) LoadVar();
}

template <class V>
void Characteristic<V>::SetValue(const CharacteristicValue& value) {
    // Kinds aren't converted: even an int for a 64-bit characteristic throws.
    if (!std::holds_alternative<V>(value)) throw std::invalid_argument("a value of the wrong kind for " + StoreKey());
    _value = std::get<V>(value);
    SaveVar();
    OnChanged.Invoke(*this);
}

template <class V>
void Characteristic<V>::Clear() {
    // The start value goes too, since LoadVar falls back on it once the key is deleted. Otherwise
    // a characteristic that starts at 1 would return to 1.
    _value = _startValue = V();
    PrefsManager::DeleteKey(StoreKey());
}

template <class V>
void Characteristic<V>::LoadVar() {
    if constexpr (std::is_same_v<V, bool>) {
        _value = PrefsManager::GetUserBool(StoreKey(), _startValue);
    } else if constexpr (std::is_same_v<V, int>) {
        _value = PrefsManager::GetUserInt(StoreKey(), _startValue);
    } else {
        _value = Truncate(PrefsManager::GetUserFloat(StoreKey(), static_cast<float>(_startValue)));
    }
}

template <class V>
void Characteristic<V>::SaveVar() const {
    using Stored = std::conditional_t<std::is_same_v<V, std::int64_t>, float, V>;
    // As a float, 16777217 is stored as 16777216, while the value in memory stays exact until the
    // next load.
    PrefsManager::SetUserData(StoreKey(), static_cast<Stored>(_value));
}

template <class V>
void Characteristic<V>::Add(V amount) requires(!std::is_same_v<V, bool>) {
    SetValue(WrappingSum(_value, amount));
}

template <class V>
bool Characteristic<V>::Minus(V amount) requires(!std::is_same_v<V, bool>) {
    using Unsigned = std::make_unsigned_t<decltype(+_value)>;  // well formed for bool too, as in WrappingSum
    // Unsigned arithmetic wraps where a signed subtraction could overflow. 3 minus 5 gives -2 and
    // is refused, while 5 minus 5 gives 0 and is accepted.
    const auto rest = static_cast<V>(static_cast<Unsigned>(_value) - static_cast<Unsigned>(amount));
    if (rest < 0) return false;
    SetValue(rest);
    return true;
}

template <class V>
std::string Characteristic<V>::StoreKey() const {
    // Saved data is found by this key, so changing a prefix or a name loses the stored value.
    return (std::is_same_v<V, bool> ? "CharBool" : std::is_same_v<V, int> ? "CharInt" : "CharLong") + _name;
}

// The member definitions are in this source file, so a further kind has to be instantiated here as
// well.
template class Characteristic<bool>;
template class Characteristic<int>;
template class Characteristic<std::int64_t>;
