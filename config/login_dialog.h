#pragma once
// The students' login: up to four names and the table number, confirmed before they count.
#include "config/student_login.h"
#include "platform/modal_dialog.h"

#include <array>
#include <string>

class QLineEdit;

namespace config {

class LoginDialog : public platform::ModalDialog {
    Q_OBJECT
public:
    LoginDialog(const platform::Window* parent, config::StudentLogin& target);

    // The students confirmed their entries (or that they enter nothing).
    bool accepted() const { return accepted_; }

protected:
    void loadFields() override;

private slots:
    // OK: takes the entries and asks whether the login is complete.
    void confirm();

private:
    config::StudentLogin& target_;
    std::array<QLineEdit*, 4> names_{};
    QLineEdit* table_ = nullptr;
    bool accepted_ = false;
    std::string shownTable_;  // the table number as this showing began
};

// Shows the login dialog again and again until the students confirm: the login cannot be abandoned.
void runLogin(const platform::Window* parent, config::StudentLogin& login);

} // namespace config
