#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace config {

// The most characters of the supervisor password.
inline constexpr std::size_t passwordMaxLength = 16;

// The installation settings, 298 bytes, laid out in memory exactly as in
// sunopts.ini. Every text is zero-terminated inside its fixed-width field.
struct OptionsRecord {
    char version[13];
    char directoryPath[81];
    char logo256File[13];
    char logo16File[13];
    char title256File[13];
    char title16File[13];
    char onHelpFile[13];
    char startHelpFile[13];
    char userHelpFile[13];
    char interactionHelpFile[13];
    char flowHelpFile[13];
    char diffusionHelpFile[13];
    char emissionHelpFile[13];
    char continuumHelpFile[13];
    char experimentHelpFile[13];
    char reminderFile[13];
    std::uint8_t passwordScrambled[passwordMaxLength];
    std::uint8_t passwordLength;
    char labTable[5];
};
static_assert(sizeof(OptionsRecord) == 298, "the options file holds 298-byte records");

// The version this program writes and the only one it accepts.
inline constexpr std::string_view optionsVersion = "0.50";

// The text of a fixed-width field, up to its terminator. A damaged field
// without one still gives at most N-1 characters, the width of its text.
template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N - 1 && field[length] != '\0') ++length;
    return std::string(field, length);
}

// Stores at most N-1 characters and the terminator; the rest of the field is zeroed.
template <std::size_t N>
void setField(char (&field)[N], std::string_view text)
{
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::size_t i = 0;
    for (; i < length; ++i) field[i] = text[i];
    for (; i < N; ++i) field[i] = '\0';
}

struct ScrambledPassword {
    std::array<std::uint8_t, passwordMaxLength> bytes{};
    std::uint8_t length = 0;
};

// Each character is stored complemented; a short last group of four gets a 0xFF marker.
// Groups beyond the last one keep what `previous` held.
ScrambledPassword scramblePassword(std::string_view plain,
                                   const std::array<std::uint8_t, passwordMaxLength>& previous = {});
std::string unscramblePassword(const std::uint8_t (&bytes)[passwordMaxLength], std::uint8_t length);

void fillDefaultOptions(OptionsRecord& record);
void storePassword(OptionsRecord& record, std::string_view plain);
std::string currentPassword(const OptionsRecord& record);

// directoryPath followed by the file name, cut to 92 characters.
std::string prefixedPath(const OptionsRecord& record, std::string_view fileName);

} // namespace config
