#include "config/options_dialog.h"

#include "config/file_error.h"
#include "config/options_file.h"
#include "config/password_dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_startup.h"

namespace config {

using namespace platform;
using config::OptionsRecord;

namespace {

using namespace resources;  // the control ids
constexpr std::size_t directoryLength = sizeof OptionsRecord::directoryPath - 1;
constexpr std::size_t fileNameLength = 12;
constexpr std::size_t labTableLength = sizeof OptionsRecord::labTable - 1;
constexpr std::size_t passwordLength = sizeof OptionsRecord::passwordScrambled;

// The file-name fields, in the order OK reads them.
struct FileNameControl {
    int id;
    char (OptionsRecord::*field)[fileNameLength + 1];
};
constexpr FileNameControl fileNameControls[] = {
    {idLogo256File, &OptionsRecord::logo256File},
    {idLogo16File, &OptionsRecord::logo16File},
    {idTitle256File, &OptionsRecord::title256File},
    {idTitle16File, &OptionsRecord::title16File},
    {idStartHelpFile, &OptionsRecord::startHelpFile},
    {idUserHelpFile, &OptionsRecord::userHelpFile},
    {idInteractionHelpFile, &OptionsRecord::interactionHelpFile},
    {idFlowHelpFile, &OptionsRecord::flowHelpFile},
    {idDiffusionHelpFile, &OptionsRecord::diffusionHelpFile},
    {idEmissionHelpFile, &OptionsRecord::emissionHelpFile},
    {idContinuumHelpFile, &OptionsRecord::continuumHelpFile},
    {idExperimentHelpFile, &OptionsRecord::experimentHelpFile},
    {idReminderFile, &OptionsRecord::reminderFile},
};

// Every edit control and the name its label gives it.
struct EditControl {
    int id;
    const char* label;
};
constexpr EditControl editControls[] = {
    {idDirectoryPath, "Directory Path"},
    {idLogo256File, "256-Color Logo"},
    {idLogo16File, "16-Color Logo"},
    {idTitle256File, "256-Color Title"},
    {idTitle16File, "16-Color Title"},
    {idStartHelpFile, "Start Help File"},
    {idUserHelpFile, "User Help File"},
    {idReminderFile, "Reminder File"},
    {idInteractionHelpFile, "Interaction Sim Help"},
    {idFlowHelpFile, "Flow Sim Help"},
    {idDiffusionHelpFile, "Diffusion Sim Help"},
    {idEmissionHelpFile, "Emission Sim Help"},
    {idContinuumHelpFile, "Continuum Sim Help"},
    {idExperimentHelpFile, "Expmnt. Sim Help"},
    {idLabTable, "Lab Table #"},
    {idNewPassword, "Password"},
};

// A slash separates directories as a backslash does.
bool endsInSeparator(const std::string& path)
{
    return path.back() == '\\' || path.back() == '/' || path.back() == ':';
}

} // namespace

OptionsDialog::OptionsDialog(const Window* parent, OptionsRecord& options, std::string directory)
    : Dialog(parent, resources::STARTUP()), parent_(parent), options_(options), directory_(std::move(directory))
{
}

void OptionsDialog::setupWindow()
{
    // The closing backslash is the program's business; OK puts it back.
    std::string path = config::fieldText(options_.directoryPath);
    if (!path.empty() && path.back() == '\\') path.pop_back();
    setEditField(*this, idDirectoryPath, path, static_cast<int>(directoryLength));
    for (const FileNameControl& c : fileNameControls)
        setEditField(*this, c.id, config::fieldText(options_.*c.field), static_cast<int>(fileNameLength));
    setEditField(*this, idLabTable, config::fieldText(options_.labTable), static_cast<int>(labTableLength));
    setEditField(*this, idNewPassword, config::currentPassword(options_), static_cast<int>(passwordLength));
}

void OptionsDialog::onCommand(int id)
{
    if (id == IDOK) {
        onOk();
    } else if (id == IDCANCEL) {
        // Nothing is read: the record keeps what it held when the dialog was shown.
        accepted_ = true;
        endDialog(IDCANCEL);
    }
}

void OptionsDialog::onOk()
{
    // The record holds Latin-1 bytes: a character without one would be stored as '?'.
    for (const EditControl& c : editControls) {
        if (textIsLatin1(c.id)) continue;
        beep();
        messageBox(*this,
                   QString("%1 Holds a Character That SUNOPTS.INI Cannot Store.\r\n"
                           "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).")
                       .arg(latin1(c.label)),
                   "Character Not Allowed", QMessageBox::Warning);
        return;
    }
    std::string path;
    if (!readDirectoryPath(path)) {
        // Nothing is taken yet and the dialog stays open with everything as typed.
        beep();
        messageBox(*this,
                   "A Directory Path of 80 Characters Leaves No Room for the Closing \\.\r\n"
                   "End It with \\ or / or : or Make It Shorter.",
                   "Directory Path Too Long", QMessageBox::Warning);
        return;
    }
    // The record takes the entries at once, whatever the answers below.
    config::setField(options_.directoryPath, path);
    for (const FileNameControl& c : fileNameControls)
        config::setField(options_.*c.field, readEditField(*this, c.id, fileNameLength + 1));
    config::setField(options_.labTable, readEditField(*this, idLabTable, labTableLength + 1));

    const std::string password = readEditField(*this, idNewPassword, passwordLength + 1);
    accepted_ = password == config::currentPassword(options_) || confirmNewPassword(password);
    if (accepted_) offerToSave();
    endDialog(IDOK);
}

bool OptionsDialog::readDirectoryPath(std::string& path) const
{
    path = readEditField(*this, idDirectoryPath, directoryLength + 1);
    if (path.empty() || endsInSeparator(path)) return true;
    if (path.size() == directoryLength) return false;
    path.push_back('\\');
    return true;
}

bool OptionsDialog::confirmNewPassword(const std::string& password)
{
    PasswordConfirmDialog confirm(*this, password);
    confirm.execute();
    if (!confirm.accepted()) return confirm.refused();
    config::storePassword(options_, password);
    messageBox(*this, "The New Password Is Now in Effect.", "Password Confirmed", QMessageBox::Information);
    return true;
}

void OptionsDialog::offerToSave()
{
    const Answer answer = messageBox(*this, "Save new values as defaults in SUNOPTS.INI?", "Options OK",
                                     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        accepted_ = false;
    } else if (answer == QMessageBox::Yes) {
        reportOptionsSaveError(parent_, config::writeOptionsFile(options_, directory_));
    }
}

} // namespace config
