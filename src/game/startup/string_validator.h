#pragma once

#include <string>
#include <string_view>

class StringValidator {
public:
    StringValidator() = delete;

    /// The characters of `input` that occur in `allowedCharacters`, in their order. Both texts are UTF-8.
    static std::string SanitizeString(std::string_view input, std::string_view allowedCharacters);
};
