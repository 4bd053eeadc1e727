// Writes what the manual page of helioflux says of --write-preset's values, as
// CMake variables for its template: the most characters of each value and the
// keys of --help-file, from the options record's own field table, so that the
// page takes and refuses what the program does.
//
//   make_preset_manpage_values OUTPUT_FILE

#include "config/options_record_fields.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The keys as the page lists them: bold, commas between, "or" before the last.
std::string helpKeys()
{
    std::vector<std::string> keys;
    for (const config::NameField& f : config::nameFields())
        if (f.group == config::NameGroup::Help) keys.push_back(f.presetKey);
    std::string roff;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string key;
        for (const char c : keys[i]) key += c == '-' ? std::string("\\-") : std::string(1, c);
        if (i + 2 == keys.size()) roff += ".B " + key + "\nor\n";
        else if (i + 1 == keys.size()) roff += ".BR " + key + " .";
        else roff += ".BR " + key + " ,\n";
    }
    return roff;
}

std::string setting(const char* name, const std::string& value)
{
    return std::string("set(") + name + " [==[" + value + "]==])\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_preset_manpage_values OUTPUT_FILE\n");
        return 2;
    }
    using config::ValueKind;
    std::ofstream file(argv[1], std::ios::binary);
    file << setting("HELIOFLUX_MAN_NAME_LENGTH", std::to_string(config::valueLength(ValueKind::FileName)))
         << setting("HELIOFLUX_MAN_FOLDER_LENGTH", std::to_string(config::valueLength(ValueKind::Folder)))
         << setting("HELIOFLUX_MAN_TABLE_LENGTH", std::to_string(config::valueLength(ValueKind::TableNumber)))
         << setting("HELIOFLUX_MAN_PASSWORD_LENGTH", std::to_string(config::valueLength(ValueKind::Password)))
         << setting("HELIOFLUX_MAN_HELP_KEYS", helpKeys());
    return file.flush() ? 0 : 1;
}
