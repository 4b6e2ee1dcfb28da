/*
 * Filters UTF-8 text a whole character at a time, so that a multi-byte character is kept or
 * dropped as a unit.
 */
#include "game/startup/string_validator.h"

namespace {

bool IsContinuationByte(char byte) {
    // Continuation bytes have the bit pattern 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string StringValidator::SanitizeString(std::string_view input, std::string_view allowedCharacters) {
    std::string kept;
    while (!input.empty()) {
        std::size_t length = 1;
        while (length < input.size() && IsContinuationByte(input[length])) ++length;
        const std::string_view character = input.substr(0, length);
        if (allowedCharacters.find(character) != std::string_view::npos) kept += character;
        input.remove_prefix(length);
    }
    return kept;
}
