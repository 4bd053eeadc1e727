/*
 * Holds the table of file-name fields and the checks that decide which typed values fit the
 * record. nameFields builds its rows once: the fixed rows, then one row per entry of
 * simulationHelp. checkValue measures text against valueLength, and folderWithSeparator gives the
 * directory field its closing separator.
 */
#include "config/options_record_fields.h"

namespace config {

const std::vector<NameField>& nameFields()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<NameField> fields = [] {
        using G = NameGroup;
        using R = OptionsRecord;
        std::vector<NameField> rows{
            {"logo256File", QT_TRANSLATE_NOOP("config::OptionsDialog", "256-Color Logo"), false, G::Picture, "logo",
             &R::logo256File, "TAVILogo.bmp"},
            {"logo16File", QT_TRANSLATE_NOOP("config::OptionsDialog", "16-Color Logo"), false, G::Picture, "logo16",
             &R::logo16File, "TAVILg16.bmp"},
            {"title256File", QT_TRANSLATE_NOOP("config::OptionsDialog", "256-Color Title"), false, G::Picture, "title",
             &R::title256File, "SunLab.bmp"},
            {"title16File", QT_TRANSLATE_NOOP("config::OptionsDialog", "16-Color Title"), false, G::Picture, "title16",
             &R::title16File, "SunLab16.bmp"},
            // The main menu's "On Help" text has no field in the dialog.
            {"onHelpFile", nullptr, false, G::Help, "on-help", &R::onHelpFile, "TAVIHelp.hlp"},
            {"startHelpFile", QT_TRANSLATE_NOOP("config::OptionsDialog", "Start Help File"), false, G::Help, "start",
             &R::startHelpFile, "SunStrt.hlp"},
            {"userHelpFile", QT_TRANSLATE_NOOP("config::OptionsDialog", "User Help File"), false, G::Help, "user",
             &R::userHelpFile, ""},
            {"reminderFile", QT_TRANSLATE_NOOP("config::OptionsDialog", "Reminder File"), false, G::Reminder, "",
             &R::reminderFile, "Reminder.sun"},
        };
        // The simulation rows follow the fixed ones in simulationHelp's order, each marked as a
        // simulation's help.
        for (const SimulationHelp& help : simulationHelp)
            rows.push_back({help.fieldName, help.label, true, G::Help, help.key, help.field, help.defaultFile});
        return rows;
    }();
    return fields;
}

std::size_t valueLength(ValueKind kind)
{
    switch (kind) {
    case ValueKind::FileName: return fileNameLength;
    case ValueKind::Folder: return folderLength;
    case ValueKind::TableNumber: return tableNumberLength;
    case ValueKind::Password: return passwordMaxLength;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

std::optional<ValueRefusal> checkValue(ValueKind kind, std::u16string_view text)
{
    // Characters are checked before length. A 20-character file name holding a '/' is therefore
    // refused for the '/', not as too long.
    for (const char16_t c : text) {
        if (c > 0xFF) return ValueRefusal{ValueProblem::NotLatin1, c};
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return ValueRefusal{ValueProblem::ControlCharacter, c};
        // A name with a separator would be opened in another folder than the one the lab chose.
        if (kind == ValueKind::FileName && (c == u'/' || c == u'\\' || c == u':'))
            return ValueRefusal{ValueProblem::FolderSeparator, c};
    }
    // Every accepted unit is at most 0xFF and becomes one byte, so counting UTF-16 units counts
    // the record's bytes: 12 fit a file name, 13 do not.
    if (text.size() > valueLength(kind)) return ValueRefusal{ValueProblem::TooLong};
    return std::nullopt;
}

std::optional<std::string> folderWithSeparator(std::string path)
{
    // A slash separates folders as a backslash does.
    if (path.empty() || path.back() == '\\' || path.back() == '/' || path.back() == ':') return path;
    // With folderLength 80, a 79-character path gains its separator and fills the field; an
    // 80-character one has no room for it.
    if (path.size() >= folderLength) return std::nullopt;
    path.push_back('\\');
    return path;
}

} // namespace config
