#pragma once
#include "config/options_record_fields.h"

#include <array>
#include <string>
#include <string_view>

namespace config {

// Who works at the table: up to four names (at most 40 characters each) and
// the laboratory table number (at most 4). Kept in memory only. The names are
// UTF-8, whatever script they are written in; the table number is Latin-1, as
// the options record's labTable it comes from and goes to.
struct StudentLogin {
    static constexpr std::size_t nameLength = 40;
    static constexpr std::size_t tableLength = tableNumberLength;
    std::array<std::string, 4> names;
    std::string tableNumber;
};

// The first name that leads to the supervisor's password and options.
inline constexpr std::string_view supervisorName = "Supervisor";

// Whether `name` is the supervisor's name: only the letters A-Z are folded to
// one case; every other character must match exactly.
constexpr bool isSupervisorName(std::string_view name)
{
    if (name.size() != supervisorName.size()) return false;
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < name.size(); ++i)
        if (fold(name[i]) != fold(supervisorName[i])) return false;
    return true;
}

} // namespace config
