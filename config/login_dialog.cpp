#include "config/login_dialog.h"

#include "platform/message_box.h"
#include "resources/dialog_login.h"

#include <algorithm>

namespace config {

using namespace platform;
using config::StudentLogin;

namespace {
using resources::idStudentName1;
using resources::idTableNumber;
constexpr int nameLimit = static_cast<int>(StudentLogin::nameLength);
constexpr int tableLimit = static_cast<int>(StudentLogin::tableLength);
} // namespace

LoginDialog::LoginDialog(const Window* parent, StudentLogin& target)
    : Dialog(parent, resources::LOGIN()), target_(target)
{
}

void LoginDialog::setupWindow()
{
    for (std::size_t i = 0; i < target_.names.size(); ++i)
        setEditField(*this, idStudentName1 + static_cast<int>(i), target_.names[i], nameLimit);
    setEditField(*this, idTableNumber, target_.tableNumber, tableLimit);
    shownTable_ = target_.tableNumber;
}

void LoginDialog::onCommand(int id)
{
    if (id != IDOK) {
        Dialog::onCommand(id);
        return;
    }
    // The record takes the entries at once, whatever the answer below.
    for (std::size_t i = 0; i < target_.names.size(); ++i)
        target_.names[i] = readEditField(*this, idStudentName1 + static_cast<int>(i), StudentLogin::nameLength + 1);
    target_.tableNumber = readEditField(*this, idTableNumber, StudentLogin::tableLength + 1);

    const bool noNames = std::all_of(target_.names.begin(), target_.names.end(),
                                     [](const std::string& name) { return name.empty(); });
    const Answer answer =
        noNames && target_.tableNumber == shownTable_
            ? messageBox(*this, "You Didn't Enter Anything!", "No Input", QMessageBox::Warning,
                         QMessageBox::Ok | QMessageBox::Cancel)
            : messageBox(*this, "Have You Finished Logging In?", "Login Complete", QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Ok) target_.names[0] = "*** Student Did Not Log In Properly ***";
    accepted_ = answer == QMessageBox::Ok || answer == QMessageBox::Yes;
    endDialog(IDOK);
}

void runLogin(const Window* parent, StudentLogin& login)
{
    LoginDialog dialog(parent, login);
    do dialog.execute();
    while (!dialog.accepted());
}

} // namespace config
