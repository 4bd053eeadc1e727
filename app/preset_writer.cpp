#include "app/preset_writer.h"

#include "config/options_file.h"
#include "config/simulation_help.h"

#include <QCoreApplication>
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

// A value the record cannot hold: the message names the option. The messages
// are translated in the context "PresetWriter"; the names of options, keys and
// files in them stay as they are.
struct Refusal {
    QString message;
};

// The value as the record's Latin-1 bytes, or a refusal.
std::string latin1(const QString& option, const QString& value, qsizetype limit, bool plainName)
{
    for (const QChar c : value) {
        //: %1 names the value: an option such as --table, or "the password"; %2 is the character.
        if (c.unicode() > 0xFF)
            throw Refusal{QCoreApplication::translate("PresetWriter",
                                                      "%1 holds the character '%2', which sunopts.ini cannot store: "
                                                      "use only Latin-1 (Western European) letters and signs")
                              .arg(option, QString(c))};
        //: %1 names the value: an option such as --table, or "the password".
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds a control character").arg(option)};
        //: %1 names the value, an option such as --reminder; %2 is the value as given.
        if (plainName && (c == '/' || c == '\\' || c == ':'))
            throw Refusal{QCoreApplication::translate("PresetWriter", "%1 must be a plain file name, without a folder: '%2'")
                              .arg(option, value)};
    }
    //: %1 names the value: an option such as --table, or "the password"; %2 is the most characters it
    //: may hold, %3 how many it holds, %4 the value as given.
    if (value.size() > limit)
        throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds at most %2 characters, not %3: '%4'")
                          .arg(option, QString::number(limit), QString::number(value.size()), value)};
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
        //: %1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay
        //: as they are; %3 is the value as given.
        if (!found)
            throw Refusal{QCoreApplication::translate("PresetWriter", "%1 takes KEY=NAME with KEY one of %2, not '%3'")
                              .arg(option, keysOf(fields), assignment)};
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
        throw Refusal{QCoreApplication::translate("PresetWriter",
                                                  "--picture-folder of 80 characters leaves no room for the closing "
                                                  "separator: end it with / or make it shorter")};
    return path + "\\";
}

// The first line of the password file or of standard input, without its line end.
QString readPassword(const QString& file, std::istream& standardInput)
{
    std::string line;
    if (file == "-") {
        if (!std::getline(standardInput, line) && line.empty())
            throw Refusal{
                QCoreApplication::translate("PresetWriter", "--password-file -: standard input holds no password line")};
    } else {
        std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
        //: %1 is the file named by --password-file.
        if (!in) throw Refusal{QCoreApplication::translate("PresetWriter", "--password-file: cannot read %1").arg(file)};
        std::getline(in, line);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const QString password = QString::fromUtf8(line);
    if (password.isEmpty())
        throw Refusal{QCoreApplication::translate("PresetWriter", "--password-file: the password is empty")};
    return password;
}

} // namespace

QString pictureKeys() { return keysOf(pictureFields); }
QString helpFileKeys() { return keysOf(helpFields); }

int writePreset(const PresetRequest& request, std::istream& standardInput, std::string& err)
{
    const std::string folder = QFile::encodeName(request.folder).toStdString();
    // What is told: one line, after the program's name.
    const auto tell = [&err](const QString& text) { err = "helioflux: " + text.toStdString() + "\n"; };
    const QString optionsFile = request.folder + "/" + QLatin1String(config::optionsFileName);
    OptionsRecord record{};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        const config::OptionsReadStatus status = config::readOptionsFile(record, config::optionsVersion, folder);
        if (status == config::OptionsReadStatus::Obsolete) {
            //: %1 is the options file, %2 the only version this program reads, e.g. 0.50.
            tell(QCoreApplication::translate("PresetWriter",
                                             "%1 is not an options file of version %2; remove it to write a new one")
                     .arg(optionsFile, QLatin1String(config::optionsVersion)));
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
            //: Names the password in the messages about values, e.g. "the password holds a control character".
            config::storePassword(record, latin1(QCoreApplication::translate("PresetWriter", "the password"),
                                                 readPassword(*request.passwordFile, standardInput), passwordLength,
                                                 false));
    } catch (const Refusal& refusal) {
        //: %1 says which value cannot be stored and why.
        tell(QCoreApplication::translate("PresetWriter", "%1; nothing was written").arg(refusal.message));
        return 2;
    }

    std::filesystem::create_directories(folder, error);
    if (error) {
        //: %1 is the folder, %2 the system's reason.
        tell(QCoreApplication::translate("PresetWriter", "cannot make the folder %1: %2")
                 .arg(request.folder, QString::fromStdString(error.message())));
        return 1;
    }
    const config::OptionsWriteResult written = config::writeOptionsFile(record, folder);
    if (!written.ok()) {
        const QString number = QString::number(written.ioResult);
        if (written.backupFailed)
            //: %1 is the options file, %2 the number of the I/O error.
            tell(QCoreApplication::translate("PresetWriter",
                                             "cannot write %1 (I/O error %2, the previous file could not be kept)")
                     .arg(optionsFile, number));
        else
            //: %1 is the options file, %2 the number of the I/O error.
            tell(QCoreApplication::translate("PresetWriter", "cannot write %1 (I/O error %2)").arg(optionsFile, number));
        return 1;
    }
    if (config::currentPassword(record) == config::currentPassword(defaults))
        //: %1 is the options file.
        tell(QCoreApplication::translate("PresetWriter",
                                         "warning: %1 keeps the built-in supervisor password; give another with "
                                         "--password-file")
                 .arg(optionsFile));
    return 0;
}

} // namespace app
