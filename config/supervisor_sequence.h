#pragma once
#include "config/options_record.h"
#include "config/student_login.h"

#include <string>

namespace platform {
class Window;
}

namespace config {

// The supervisor's way to the options: the password dialog (three tries), then
// the options dialog until it is left; the login then takes the default table
// number. `directory` holds sunopts.ini (empty: the current one).
void runSupervisorSequence(const platform::Window* parent, config::OptionsRecord& options,
                           config::StudentLogin& login, const std::string& directory);

} // namespace config
