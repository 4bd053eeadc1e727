/*
 * Turns the supervisor password into the record's complemented bytes and back, fills a new record
 * with its defaults, and builds paths under the record's folder. storePassword and currentPassword
 * apply scramblePassword and unscramblePassword to a record. fillDefaultOptions zeroes the record
 * before setting its password.
 */
#include "config/options_record.h"

#include "config/options_record_fields.h"

#include <cstring>

namespace config {

ScrambledPassword scramblePassword(std::string_view plain, const std::array<std::uint8_t, passwordMaxLength>& previous)
{
    ScrambledPassword result;
    result.bytes = previous;
    const std::size_t length = plain.size() < passwordMaxLength ? plain.size() : passwordMaxLength;
    result.length = static_cast<std::uint8_t>(length);
    // Rounds up to whole groups of four. For 5 characters this gives 2 groups: bytes 0-4 hold the
    // complemented text, bytes 5-7 become 0xFF from the zero padding, and bytes 8-15 keep
    // `previous`.
    const std::size_t groups = (length + 3) / 4;
    for (std::size_t g = 0; g < groups; ++g) {
        std::uint8_t word[4] = {0, 0, 0, 0};
        for (std::size_t k = 0; k < 4 && 4 * g + k < length; ++k)
            word[k] = static_cast<std::uint8_t>(plain[4 * g + k]);
        // A short group keeps whatever the text buffer held after its terminator; we use zeros.
        for (std::size_t k = 0; k < 4; ++k) result.bytes[4 * g + k] = static_cast<std::uint8_t>(~word[k]);
    }
    return result;
}

std::string unscramblePassword(const std::uint8_t (&bytes)[passwordMaxLength], std::uint8_t length)
{
    std::string plain;
    // A length beyond the field is cut to it.
    const std::size_t limit = length < passwordMaxLength ? length : passwordMaxLength;
    for (std::size_t i = 0; i < limit; ++i) {
        const auto c = static_cast<std::uint8_t>(~bytes[i]);
        // A stored 0xFF, the padding of a short group, ends the text. With "abcde" stored and a
        // damaged length of 200, limit is 16 and reading stops at index 5.
        if (c == 0) break;
        plain.push_back(static_cast<char>(c));
    }
    return plain;
}

void storePassword(OptionsRecord& record, std::string_view plain)
{
    // The old scrambled bytes are passed on, so groups past the new password's end stay as they
    // were.
    std::array<std::uint8_t, passwordMaxLength> previous{};
    std::memcpy(previous.data(), record.passwordScrambled, passwordMaxLength);
    const ScrambledPassword s = scramblePassword(plain, previous);
    std::memcpy(record.passwordScrambled, s.bytes.data(), passwordMaxLength);
    record.passwordLength = s.length;
}

std::string currentPassword(const OptionsRecord& record)
{
    return unscramblePassword(record.passwordScrambled, record.passwordLength);
}

void fillDefaultOptions(OptionsRecord& record)
{
    std::memset(&record, 0, sizeof record);
    setField(record.version, optionsVersion);
    for (const NameField& name : nameFields()) setField(record.*name.field, name.defaultFile);
    storePassword(record, HELIOFLUX_DEFAULT_PASSWORD);
}

std::string prefixedPath(const OptionsRecord& record, std::string_view fileName)
{
    std::string path = fieldText(record.directoryPath);
    path.append(fileName);
    // An 80-character folder and a 12-character name give 92 characters, kept whole; a longer
    // result loses its end.
    if (path.size() > 92) path.resize(92);
    return path;
}

} // namespace config
