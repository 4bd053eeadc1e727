/*
 * Runs the password dialog and then the options dialog for the supervisor.
 */
#include "config/supervisor_sequence.h"

#include "config/options_dialog.h"
#include "config/password_dialogs.h"

namespace config {

void runSupervisorSequence(const platform::Window* parent, config::OptionsRecord& options,
                           config::StudentLogin& login, const std::string& directory)
{
    PasswordDialog password(parent, config::currentPassword(options));
    // check always closes the dialog, so each wrong try comes back here. This repeats until the
    // entry is accepted or refused by Cancel or the third wrong entry.
    do password.execute();
    while (!password.accepted() && !password.refused());
    if (!password.accepted()) return;

    OptionsDialog dialog(parent, options, directory);
    do dialog.execute();
    while (!dialog.accepted());
    // Read after the options dialog, so a table number changed there reaches the login.
    login.tableNumber = config::fieldText(options.labTable);
}

} // namespace config
