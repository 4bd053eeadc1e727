#pragma once
// The students' login: up to four names and the table number, confirmed before they count.
#include "config/student_login.h"
#include "platform/dialog.h"

namespace config {

class LoginDialog : public platform::Dialog {
public:
    LoginDialog(const platform::Window* parent, config::StudentLogin& target);

    // The students confirmed their entries (or that they enter nothing).
    bool accepted() const { return accepted_; }

protected:
    void setupWindow() override;
    void onCommand(int id) override;

private:
    config::StudentLogin& target_;
    bool accepted_ = false;
    std::string shownTable_;  // the table number as this showing began
};

// Shows the login dialog again and again until the students confirm: the login cannot be abandoned.
void runLogin(const platform::Window* parent, config::StudentLogin& login);

} // namespace config
