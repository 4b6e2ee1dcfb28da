#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Tarnvel {

/// The program's road to the preference store: every key gets the prefix, and every write asks for a save.
class PrefsManager {
public:
    /// A text, or an enum member, which stands for its name.
    struct Key {
        template <std::convertible_to<std::string_view> Text>
        Key(Text key) : text(std::move(key)) {}
        template <class Enum>
        requires std::is_enum_v<Enum> Key(Enum key) : text(engine::EnumName(key)) {}

        std::string text;
    };

    PrefsManager() = delete;

    static const std::string& Prefix();
    static void SetPrefix(std::string prefix);

    static bool HasKey(const Key& key);

    /// Stored as 1 or 0.
    static void SetUserData(const Key& key, bool value);
    static void SetUserData(const Key& key, int value);
    static void SetUserData(const Key& key, float value);
    static void SetUserData(const Key& key, std::string_view value);
    /// Without it, a literal would be taken for a bool.
    static void SetUserData(const Key& key, const char* value) { SetUserData(key, std::string_view(value)); }

    /// True for any stored integer above 0.
    static bool GetUserBool(const Key& key, bool defaultValue);
    static int GetUserInt(const Key& key, int defaultValue);
    static float GetUserFloat(const Key& key, float defaultValue);
    static std::string GetUserString(const Key& key, std::string_view defaultValue);

    /// Neither deletion asks for a save.
    static void DeleteKey(std::string_view key);
    /// Also what was stored without the prefix.
    static void DeleteAll();
};

}  // namespace Tarnvel
