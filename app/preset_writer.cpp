#include "app/preset_writer.h"

#include "config/options_file.h"
#include "config/options_record_fields.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace app {

namespace {

using config::NameField;
using config::NameGroup;
using config::OptionsRecord;
using config::ValueKind;
using config::ValueProblem;

// The file names --picture or --help-file sets, by their keys.
std::vector<const NameField*> namesIn(NameGroup group)
{
    std::vector<const NameField*> fields;
    for (const NameField& f : config::nameFields())
        if (f.group == group) fields.push_back(&f);
    return fields;
}

QString keysOf(NameGroup group)
{
    QStringList keys;
    for (const NameField* f : namesIn(group)) keys << f->presetKey;
    return keys.join(", ");
}

// A value the record cannot hold: the message names the option. The messages
// are translated in the context "PresetWriter"; the names of options, keys and
// files in them stay as they are.
struct Refusal {
    QString message;
};

// The value as the record's Latin-1 bytes, or a refusal.
std::string latin1(const QString& option, const QString& value, ValueKind kind)
{
    const auto refused = config::checkValue(kind, value.toStdU16String());
    if (!refused) return value.toLatin1().toStdString();
    switch (refused->problem) {
    case ValueProblem::NotLatin1:
        //: %1 names the value: an option such as --table, or "the password"; %2 is the character.
        throw Refusal{QCoreApplication::translate("PresetWriter",
                                                  "%1 holds the character '%2', which sunopts.ini cannot store: "
                                                  "use only Latin-1 (Western European) letters and signs")
                          .arg(option, QString(QChar(refused->character)))};
    case ValueProblem::ControlCharacter:
        //: %1 names the value: an option such as --table, or "the password".
        throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds a control character").arg(option)};
    case ValueProblem::FolderSeparator:
        //: %1 names the value, an option such as --reminder; %2 is the value as given.
        throw Refusal{QCoreApplication::translate("PresetWriter", "%1 must be a plain file name, without a folder: '%2'")
                          .arg(option, value)};
    case ValueProblem::TooLong:
        break;
    }
    //: %1 names the value: an option such as --table, or "the password"; %2 is the most characters it
    //: may hold, %3 how many it holds, %4 the value as given.
    throw Refusal{QCoreApplication::translate("PresetWriter", "%1 holds at most %2 characters, not %3: '%4'")
                      .arg(option, QString::number(config::valueLength(kind)), QString::number(value.size()), value)};
}

void setNamed(OptionsRecord& record, const QString& option, const QStringList& assignments, NameGroup group)
{
    const std::vector<const NameField*> fields = namesIn(group);
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf('=');
        const QString key = assignment.left(equals);
        const NameField* found = nullptr;
        for (const NameField* f : fields)
            if (equals > 0 && key == QLatin1String(f->presetKey)) found = f;
        //: %1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay
        //: as they are; %3 is the value as given.
        if (!found)
            throw Refusal{QCoreApplication::translate("PresetWriter", "%1 takes KEY=NAME with KEY one of %2, not '%3'")
                              .arg(option, keysOf(group), assignment)};
        const QString name = assignment.mid(equals + 1);
        config::setField(record.*(found->field), latin1(option + " " + key, name, ValueKind::FileName));
    }
}

// The picture folder with its closing separator, as the options dialog adds it.
std::string pictureFolderField(const QString& folder)
{
    const std::optional<std::string> path =
        config::folderWithSeparator(latin1("--picture-folder", folder, ValueKind::Folder));
    if (!path)
        throw Refusal{QCoreApplication::translate("PresetWriter",
                                                  "--picture-folder of 80 characters leaves no room for the closing "
                                                  "separator: end it with / or make it shorter")};
    return *path;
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

QString pictureKeys() { return keysOf(NameGroup::Picture); }
QString helpFileKeys() { return keysOf(NameGroup::Help); }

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
        if (request.table) config::setField(record.labTable, latin1("--table", *request.table, ValueKind::TableNumber));
        if (request.pictureFolder) config::setField(record.directoryPath, pictureFolderField(*request.pictureFolder));
        if (request.reminder)
            config::setField(record.reminderFile, latin1("--reminder", *request.reminder, ValueKind::FileName));
        setNamed(record, "--picture", request.pictures, NameGroup::Picture);
        setNamed(record, "--help-file", request.helpFiles, NameGroup::Help);
        if (request.passwordFile)
            //: Names the password in the messages about values, e.g. "the password holds a control character".
            config::storePassword(record, latin1(QCoreApplication::translate("PresetWriter", "the password"),
                                                 readPassword(*request.passwordFile, standardInput),
                                                 ValueKind::Password));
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
