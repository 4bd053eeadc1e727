/*
 * Parses `--name value` words into a map checked against the OptionSpecs. It then turns stored
 * values into integers or choices, and throws UsageError with a message built from the spec's
 * accepts text. shownValue escapes what the user typed before it goes into such a message. The
 * constructor fills values_ once; integer, choice, raw and reject only look values up there by
 * name.
 */
#include "batch/arguments.h"

#include "support/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace batch {

namespace {

// rfind at position 0 is a prefix test: it is true for "--", "--x" and "--5" alike.
bool isOptionWord(const std::string& word) { return word.rfind("--", 0) == 0; }

std::string hexEscape(const char* format, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string shownValue(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Printable ASCII is copied as it is.
        if (c >= 0x20 && c < 0x7F) {
            shown.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        switch (c) {
        case '\n': shown += "\\n"; ++i; continue;
        case '\r': shown += "\\r"; ++i; continue;
        case '\t': shown += "\\t"; ++i; continue;
        case 0x1B: shown += "\\e"; ++i; continue;
        default: break;
        }
        if (c < 0x80) {  // the other C0 controls and DEL
            shown += hexEscape("\\x%02X", c);
            ++i;
            continue;
        }
        unsigned codePoint = 0;
        const std::size_t length = support::utf8Sequence(text, i, codePoint);
        if (length == 0) {
            shown += hexEscape("\\x%02X", c);
            ++i;
        } else if (codePoint < 0xA0) {  // C1 controls, such as the one-character CSI
            shown += hexEscape("\\u%04X", codePoint);
            i += length;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown;
}

// Words are taken in pairs: the loop's i is advanced past the value inside the body. Example:
// {"--layers", "20", "--photons", "--seed"} throws "missing value for --photons", because "--seed"
// is never taken as a value.
Arguments::Arguments(const std::vector<std::string>& words, const std::vector<OptionSpec>& specs) : specs_(specs)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Errors in earlier words have already been thrown, but nothing after --help is looked at.
        if (word == "--help") {
            helpAsked_ = true;
            return;
        }
        if (!isOptionWord(word))
            throw UsageError("unexpected argument '" + shownValue(word) + "': options are --name value");
        const std::string name = word.substr(2);
        const auto found = std::find_if(specs_.begin(), specs_.end(), [&](const OptionSpec& s) { return s.name == name; });
        if (found == specs_.end()) throw UsageError("unknown option --" + shownValue(name));
        // name has matched a spec here, so it is printed as the spec spells it, without
        // shownValue.
        if (values_.count(name)) throw UsageError("--" + name + " given twice; it accepts " + found->accepts);
        if (i + 1 >= words.size() || isOptionWord(words[i + 1]))
            throw UsageError("missing value for --" + name + ": it accepts " + found->accepts);
        values_[name] = words[++i];
    }
    // This runs only when no --help was seen, since help returns before the loop ends.
    for (const OptionSpec& s : specs_)
        if (s.required && !values_.count(s.name)) throw UsageError("--" + s.name + " is required: " + s.accepts);
}

// Callers pass only names present in specs_: the result of find_if is dereferenced without a
// check.
const OptionSpec& Arguments::optionNamed(const std::string& name) const
{
    return *std::find_if(specs_.begin(), specs_.end(), [&](const OptionSpec& s) { return s.name == name; });
}

void Arguments::reject(const std::string& name) const
{
    throw UsageError("--" + name + " accepts " + optionNamed(name).accepts + ", not '" + shownValue(values_.at(name)) + "'");
}

// Only digits are allowed, so there is no sign and a negative value is never accepted. At most 18
// digits keeps stoll inside int64. Example: "007" gives 7, and "+7" is rejected.
std::int64_t Arguments::integer(const std::string& name, std::int64_t min, std::int64_t max, std::int64_t fallback) const
{
    if (!has(name)) return fallback;
    const std::string& text = values_.at(name);
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        reject(name);
    const std::int64_t value = std::stoll(text);
    if (value < min || value > max) reject(name);
    return value;
}

// values_.at throws std::out_of_range rather than UsageError for an absent option, so callers use
// this only for required options or after has().
std::string Arguments::choice(const std::string& name, const std::vector<std::string>& words) const
{
    const std::string& text = values_.at(name);
    if (std::find(words.begin(), words.end(), text) == words.end()) reject(name);
    return text;
}

} // namespace batch
