#pragma once
// Command-line options of the batch tool: --name value pairs, checked against
// what each subcommand accepts.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace batch {

// Bad input: names the option and what it accepts.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string name;     // without the leading dashes
    std::string accepts;  // shown in errors and help, e.g. "an integer from 5 to 80"
    bool required = false;
};

// A value as an error line shows it: control characters (C0, DEL and C1) and
// bytes that are not UTF-8 are escaped (\n, \t, \r, \e, \xHH, \u0085), so
// nothing typed reaches the terminal as a control.
std::string shownValue(const std::string& text);

class Arguments {
public:
    // Parses `--name value` pairs; unknown, repeated or value-less options are
    // usage errors. A word that starts with "--" is never a value: after an
    // option it means that option's value is missing. `--help` where an option
    // stands asks for help, and the rest is not parsed.
    Arguments(const std::vector<std::string>& words, const std::vector<OptionSpec>& specs);

    bool helpAsked() const { return helpAsked_; }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    // A decimal integer within [min, max]; the fallback when the option is absent.
    std::int64_t integer(const std::string& name, std::int64_t min, std::int64_t max, std::int64_t fallback = 0) const;
    // One of the listed words.
    std::string choice(const std::string& name, const std::vector<std::string>& words) const;
    const std::string& raw(const std::string& name) const { return values_.at(name); }
    [[noreturn]] void reject(const std::string& name) const;

private:
    const OptionSpec& optionNamed(const std::string& name) const;
    std::vector<OptionSpec> specs_;
    std::map<std::string, std::string> values_;
    bool helpAsked_ = false;
};

} // namespace batch
