#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

inline constexpr int kLowestEnumValue = -4;
inline constexpr int kEnumValueCount = 44;

/// The compiler spells the argument out, as "... Value = Mode::Sticky]", or "... (Mode)7]" if it has no name.
template <auto Value>
const char* SpellEnumValue() {
    return __PRETTY_FUNCTION__;
}

/// Picks the named ones out of the spellings of consecutive values.
std::vector<EnumMember> NamedEnumValues(std::initializer_list<const char*> spellings);

}  // namespace detail

/// The members of an `enum class` in ascending order. Only values from -4 to 39 are seen.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = []<int... I>(std::integer_sequence<int, I...>) {
        return detail::NamedEnumValues({detail::SpellEnumValue<static_cast<Enum>(detail::kLowestEnumValue + I)>()...});
    }
    (std::make_integer_sequence<int, detail::kEnumValueCount>());
    return members;
}

/// The member's name, or the number of a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace engine
