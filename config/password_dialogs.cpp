#include "config/password_dialogs.h"

#include "platform/message_box.h"
#include "resources/dialog_password.h"

namespace config {

using namespace platform;

namespace {
using resources::idPassword;
constexpr std::size_t passwordSize = 17;  // 16 characters and the terminator
constexpr int allowedTries = 3;
} // namespace

PasswordEntryDialog::PasswordEntryDialog(const Window* parent, const DialogDesc& desc, std::string expected)
    : Dialog(parent, desc), expected_(std::move(expected))
{
}

PasswordEntryDialog::PasswordEntryDialog(const Dialog& parent, const DialogDesc& desc, std::string expected)
    : Dialog(parent, desc), expected_(std::move(expected))
{
}

void PasswordEntryDialog::setupWindow() { setEditField(*this, idPassword, "", 0); }

void PasswordEntryDialog::onCommand(int id)
{
    if (id == IDOK) {
        accepted_ = readEditField(*this, idPassword, passwordSize) == expected_;
        if (!accepted_) {
            beep();
            onWrongEntry();
        }
        endDialog(IDOK);
    } else if (id == IDCANCEL) {
        refused_ = true;
        endDialog(IDCANCEL);
    }
}

PasswordDialog::PasswordDialog(const Window* parent, std::string expected)
    : PasswordEntryDialog(parent, resources::PW_DIALOG(), std::move(expected))
{
}

void PasswordDialog::onCommand(int id)
{
    if (id == IDOK) ++tries_;
    PasswordEntryDialog::onCommand(id);
}

void PasswordDialog::onWrongEntry()
{
    if (tries_ < allowedTries) return;
    messageBox(*this, "Too Many Invalid Passwords!", "Options Access Denied!", QMessageBox::Critical);
    refused_ = true;
}

PasswordConfirmDialog::PasswordConfirmDialog(const Dialog& parent, std::string expected)
    : PasswordEntryDialog(parent, resources::PWCONF_DIALOG(), std::move(expected))
{
}

void PasswordConfirmDialog::onWrongEntry()
{
    const Answer answer = messageBox(*this, "Password Change Not Confirmed!\r\nReEnter new PW on Options Dialog",
                                     "Password Not Changed!", QMessageBox::Critical,
                                     QMessageBox::Ok | QMessageBox::Cancel);
    refused_ = answer == QMessageBox::Cancel;
}

} // namespace config
