#include "batch/arguments.h"

#include <algorithm>
#include <cctype>

namespace batch {

Arguments::Arguments(const std::vector<std::string>& words, const std::vector<OptionSpec>& specs) : specs_(specs)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0) throw UsageError("unexpected argument '" + word + "': options are --name value");
        const std::string name = word.substr(2);
        const auto found = std::find_if(specs_.begin(), specs_.end(), [&](const OptionSpec& s) { return s.name == name; });
        if (found == specs_.end()) throw UsageError("unknown option --" + name);
        if (values_.count(name)) throw UsageError("--" + name + " given twice; it accepts " + found->accepts);
        if (i + 1 >= words.size()) throw UsageError("--" + name + " needs a value: " + found->accepts);
        values_[name] = words[++i];
    }
    for (const OptionSpec& s : specs_)
        if (s.required && !values_.count(s.name)) throw UsageError("--" + s.name + " is required: " + s.accepts);
}

const OptionSpec& Arguments::optionNamed(const std::string& name) const
{
    return *std::find_if(specs_.begin(), specs_.end(), [&](const OptionSpec& s) { return s.name == name; });
}

void Arguments::reject(const std::string& name) const
{
    throw UsageError("--" + name + " accepts " + optionNamed(name).accepts + ", not '" + values_.at(name) + "'");
}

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

std::string Arguments::choice(const std::string& name, const std::vector<std::string>& words) const
{
    const std::string& text = values_.at(name);
    if (std::find(words.begin(), words.end(), text) == words.end()) reject(name);
    return text;
}

} // namespace batch
