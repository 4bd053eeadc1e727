#pragma once
// The options record's text fields and what each may hold: one table and one
// check, used by the defaults, the options dialog, --write-preset and the
// manual page, so that they all take and refuse the same values.
#include "config/options_record.h"
#include "config/simulation_help.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// The most characters of each kind of value, as the record's fields hold them.
inline constexpr std::size_t fileNameLength = sizeof OptionsRecord::logo256File - 1;
inline constexpr std::size_t folderLength = sizeof OptionsRecord::directoryPath - 1;
inline constexpr std::size_t tableNumberLength = sizeof OptionsRecord::labTable - 1;

// How --write-preset sets a file name: --picture KEY=NAME, --help-file KEY=NAME or --reminder NAME.
enum class NameGroup { Picture, Help, Reminder };

// A file-name field of the record (13 bytes: at most 12 characters).
struct NameField {
    const char* name;         // the record field's name, also the options dialog's name for its edit
    const char* label;        // in the options dialog, untranslated (context config::OptionsDialog); null: not shown
    bool simulationHelp;      // a simulation's help text: the dialog's right column
    NameGroup group;
    const char* presetKey;    // the KEY of --picture or --help-file
    char (OptionsRecord::*field)[fileNameLength + 1];
    const char* defaultFile;  // in a new options file
};

// Every file-name field in the options dialog's tab order: the pictures, the
// exercise's own texts, then each simulation's help text.
const std::vector<NameField>& nameFields();

// What a value is, for its check.
enum class ValueKind {
    FileName,     // a plain file name: no folder separator (/ \ :)
    Folder,       // a folder path; its closing separator is added when stored
    TableNumber,
    Password,
};

// The most characters a value of this kind holds.
std::size_t valueLength(ValueKind kind);

enum class ValueProblem {
    NotLatin1,         // a character the record's single bytes cannot hold
    ControlCharacter,  // C0 or C1 control, DEL included
    FolderSeparator,   // in a file name
    TooLong,
};

struct ValueRefusal {
    ValueProblem problem;
    char16_t character = 0;  // the character refused; 0 for TooLong
};

// Checks a value character by character (UTF-16, as typed), then its length:
// the first character the record cannot take decides. Nothing: it can be stored.
std::optional<ValueRefusal> checkValue(ValueKind kind, std::u16string_view text);

// The folder field as stored: a path that does not end in \, / or : gets a
// closing \. Nothing when a path of folderLength characters leaves no room for it.
std::optional<std::string> folderWithSeparator(std::string path);

} // namespace config
