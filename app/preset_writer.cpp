#include "app/preset_writer.h"

#include "config/options_file.h"
#include "config/simulation_help.h"

#include <QFile>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace app {

namespace {

using config::OptionsRecord;
using NameField = char (OptionsRecord::*)[13];

struct NamedField {
    const char* key;
    NameField field;
};

using NamedFields = std::vector<NamedField>;

const NamedFields pictureFields{
    {"logo", &OptionsRecord::logo256File},
    {"logo16", &OptionsRecord::logo16File},
    {"title", &OptionsRecord::title256File},
    {"title16", &OptionsRecord::title16File},
};

// The exercise's own help texts, then each simulation's by its key.
NamedFields helpFieldList()
{
    NamedFields fields{
        {"on-help", &OptionsRecord::onHelpFile},
        {"start", &OptionsRecord::startHelpFile},
        {"user", &OptionsRecord::userHelpFile},
    };
    for (const config::SimulationHelp& help : config::simulationHelp) fields.push_back({help.key, help.field});
    return fields;
}
const NamedFields helpFields = helpFieldList();

constexpr qsizetype nameLength = sizeof OptionsRecord::logo256File - 1;
constexpr qsizetype folderLength = sizeof OptionsRecord::directoryPath - 1;
constexpr qsizetype tableLength = sizeof OptionsRecord::labTable - 1;
constexpr qsizetype passwordLength = sizeof OptionsRecord::passwordScrambled;

QString keysOf(const NamedFields& fields)
{
    QStringList keys;
    for (const NamedField& f : fields) keys << f.key;
    return keys.join(", ");
}

// A value the record cannot hold: the message names the option.
struct Refusal {
    QString message;
};

// The value as the record's Latin-1 bytes, or a refusal.
std::string latin1(const QString& option, const QString& value, qsizetype limit, bool plainName)
{
    for (const QChar c : value) {
        if (c.unicode() > 0xFF)
            throw Refusal{option + " holds the character '" + QString(c) +
                          "', which sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs"};
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            throw Refusal{option + " holds a control character"};
        if (plainName && (c == '/' || c == '\\' || c == ':'))
            throw Refusal{option + " must be a plain file name, without a folder: '" + value + "'"};
    }
    if (value.size() > limit)
        throw Refusal{option + " holds at most " + QString::number(limit) + " characters, not " +
                      QString::number(value.size()) + ": '" + value + "'"};
    return value.toLatin1().toStdString();
}

void setNamed(OptionsRecord& record, const QString& option, const QStringList& assignments,
              const NamedFields& fields)
{
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf('=');
        const QString key = assignment.left(equals);
        const NamedField* found = nullptr;
        for (const NamedField& f : fields)
            if (equals > 0 && key == f.key) found = &f;
        if (!found)
            throw Refusal{option + " takes KEY=NAME with KEY one of " + keysOf(fields) + ", not '" + assignment + "'"};
        const QString name = assignment.mid(equals + 1);
        config::setField(record.*(found->field), latin1(option + " " + key, name, nameLength, true));
    }
}

// The picture folder with its closing separator, as the options dialog adds it.
std::string pictureFolderField(const QString& folder)
{
    std::string path = latin1("--picture-folder", folder, folderLength, false);
    if (path.empty() || path.back() == '\\' || path.back() == '/' || path.back() == ':') return path;
    if (path.size() == static_cast<std::size_t>(folderLength))
        throw Refusal{"--picture-folder of 80 characters leaves no room for the closing separator: end it with / or make it shorter"};
    return path + "\\";
}

// The first line of the password file or of standard input, without its line end.
QString readPassword(const QString& file, std::istream& standardInput)
{
    std::string line;
    if (file == "-") {
        if (!std::getline(standardInput, line) && line.empty())
            throw Refusal{"--password-file -: standard input holds no password line"};
    } else {
        std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
        if (!in) throw Refusal{"--password-file: cannot read " + file};
        std::getline(in, line);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const QString password = QString::fromUtf8(line);
    if (password.isEmpty()) throw Refusal{"--password-file: the password is empty"};
    return password;
}

} // namespace

QString pictureKeys() { return keysOf(pictureFields); }
QString helpFileKeys() { return keysOf(helpFields); }

int writePreset(const PresetRequest& request, std::istream& standardInput, std::string& err)
{
    const std::string folder = QFile::encodeName(request.folder).toStdString();
    OptionsRecord record{};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        const config::OptionsReadStatus status = config::readOptionsFile(record, config::optionsVersion, folder);
        if (status == config::OptionsReadStatus::Obsolete) {
            err = "helioflux: " + folder + "/" + config::optionsFileName + " is not an options file of version " +
                  std::string(config::optionsVersion) + "; remove it to write a new one\n";
            return 1;
        }
        if (status == config::OptionsReadStatus::Missing) config::fillDefaultOptions(record);
    } else {
        config::fillDefaultOptions(record);
    }
    OptionsRecord defaults{};
    config::fillDefaultOptions(defaults);

    try {
        if (request.table) config::setField(record.labTable, latin1("--table", *request.table, tableLength, false));
        if (request.pictureFolder) config::setField(record.directoryPath, pictureFolderField(*request.pictureFolder));
        if (request.reminder)
            config::setField(record.reminderFile, latin1("--reminder", *request.reminder, nameLength, true));
        setNamed(record, "--picture", request.pictures, pictureFields);
        setNamed(record, "--help-file", request.helpFiles, helpFields);
        if (request.passwordFile)
            config::storePassword(record, latin1("the password", readPassword(*request.passwordFile, standardInput),
                                                 passwordLength, false));
    } catch (const Refusal& refusal) {
        err = "helioflux: " + refusal.message.toStdString() + "; nothing was written\n";
        return 2;
    }

    std::filesystem::create_directories(folder, error);
    if (error) {
        err = "helioflux: cannot make the folder " + folder + ": " + error.message() + "\n";
        return 1;
    }
    const config::OptionsWriteResult written = config::writeOptionsFile(record, folder);
    if (!written.ok()) {
        err = "helioflux: cannot write " + folder + "/" + config::optionsFileName + " (I/O error " +
              std::to_string(written.ioResult) + (written.backupFailed ? ", the previous file could not be kept" : "") +
              ")\n";
        return 1;
    }
    if (config::currentPassword(record) == config::currentPassword(defaults))
        err = "helioflux: warning: " + folder + "/" + config::optionsFileName +
              " keeps the built-in supervisor password; give another with --password-file\n";
    return 0;
}

} // namespace app
