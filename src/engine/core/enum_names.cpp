/*
 * Recovers enumerator names from compiler-spelled text, counting values upwards from the lowest
 * one.
 */
#include "engine/core/enum_names.h"

#include <cctype>

namespace engine::detail {

std::vector<EnumMember> NamedEnumValues(std::initializer_list<const char*> spellings) {
    std::vector<EnumMember> members;
    int value = kLowestEnumValue;
    for (std::string_view spelling : spellings) {
        spelling = spelling.substr(0, spelling.rfind(']'));
        // "Mode::Sticky" leaves "Sticky", while "(Mode)7" leaves "7", which is skipped but still
        // advances the value.
        const std::string_view name = spelling.substr(spelling.find_last_of(":) ") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front()))) members.push_back({value, name});
        ++value;
    }
    return members;
}

}  // namespace engine::detail
