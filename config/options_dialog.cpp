#include "config/options_dialog.h"

#include "app/file_error.h"
#include "config/options_file.h"
#include "config/password_dialogs.h"
#include "platform/message_box.h"
#include "resources/dialogs.h"

namespace config {

using namespace platform;
using helioflux::OptionsRecord;

namespace {

constexpr int directoryId = 201;
constexpr int labTableId = 216;
constexpr int passwordId = 299;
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
    {202, &OptionsRecord::logo256File},         {203, &OptionsRecord::logo16File},
    {204, &OptionsRecord::title256File},        {205, &OptionsRecord::title16File},
    {206, &OptionsRecord::startHelpFile},       {208, &OptionsRecord::userHelpFile},
    {210, &OptionsRecord::interactionHelpFile}, {211, &OptionsRecord::flowHelpFile},
    {212, &OptionsRecord::diffusionHelpFile},   {213, &OptionsRecord::emissionHelpFile},
    {214, &OptionsRecord::continuumHelpFile},   {215, &OptionsRecord::experimentHelpFile},
    {209, &OptionsRecord::reminderFile},
};

// Every edit control and the name its label gives it.
struct EditControl {
    int id;
    const char* label;
};
constexpr EditControl editControls[] = {
    {directoryId, "Directory Path"},   {202, "256-Color Logo"},        {203, "16-Color Logo"},
    {204, "256-Color Title"},          {205, "16-Color Title"},        {206, "Start Help File"},
    {208, "User Help File"},           {209, "Reminder File"},         {210, "Interaction Sim Help"},
    {211, "Flow Sim Help"},            {212, "Diffusion Sim Help"},    {213, "Emission Sim Help"},
    {214, "Continuum Sim Help"},       {215, "Expmnt. Sim Help"},      {labTableId, "Lab Table #"},
    {passwordId, "Password"},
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
    std::string path = helioflux::fieldText(options_.directoryPath);
    if (!path.empty() && path.back() == '\\') path.pop_back();
    setEditField(*this, directoryId, path, static_cast<int>(directoryLength));
    for (const FileNameControl& c : fileNameControls)
        setEditField(*this, c.id, helioflux::fieldText(options_.*c.field), static_cast<int>(fileNameLength));
    setEditField(*this, labTableId, helioflux::fieldText(options_.labTable), static_cast<int>(labTableLength));
    setEditField(*this, passwordId, helioflux::currentPassword(options_), static_cast<int>(passwordLength));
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
        MessageBeep(0);
        MessageBox(*this,
                   std::string(c.label) + " Holds a Character That SUNOPTS.INI Cannot Store.\r\n"
                   "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).",
                   "Character Not Allowed", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::string path;
    if (!readDirectoryPath(path)) {
        // Nothing is taken yet and the dialog stays open with everything as typed.
        MessageBeep(0);
        MessageBox(*this,
                   "A Directory Path of 80 Characters Leaves No Room for the Closing \\.\r\n"
                   "End It with \\ or / or : or Make It Shorter.",
                   "Directory Path Too Long", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The record takes the entries at once, whatever the answers below.
    helioflux::setField(options_.directoryPath, path);
    for (const FileNameControl& c : fileNameControls)
        helioflux::setField(options_.*c.field, readEditField(*this, c.id, fileNameLength + 1));
    helioflux::setField(options_.labTable, readEditField(*this, labTableId, labTableLength + 1));

    const std::string password = readEditField(*this, passwordId, passwordLength + 1);
    accepted_ = password == helioflux::currentPassword(options_) || confirmNewPassword(password);
    if (accepted_) offerToSave();
    endDialog(IDOK);
}

bool OptionsDialog::readDirectoryPath(std::string& path) const
{
    path = readEditField(*this, directoryId, directoryLength + 1);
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
    helioflux::storePassword(options_, password);
    MessageBox(*this, "The New Password Is Now in Effect.", "Password Confirmed", MB_OK | MB_ICONINFORMATION);
    return true;
}

void OptionsDialog::offerToSave()
{
    const int answer = MessageBox(*this, "Save new values as defaults in SUNOPTS.INI?", "Options OK",
                                  MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) {
        accepted_ = false;
    } else if (answer == IDYES) {
        app::reportOptionsSaveError(parent_, helioflux::writeOptionsFile(options_, directory_));
    }
}

} // namespace config
