#pragma once
// The supervisor's password entry, and the confirmation of a new password.
#include "platform/modal_dialog.h"

#include <string>

class QLineEdit;

namespace config {

// What both password dialogs share: an empty, masked field compared with the
// expected text, and the Cancel that gives up.
class PasswordEntryDialog : public platform::ModalDialog {
    Q_OBJECT
public:
    bool accepted() const { return accepted_; }
    bool refused() const { return refused_; }

    // Cancel or Escape: the supervisor gives up.
    void reject() override;

protected:
    PasswordEntryDialog(const platform::Window* parent, QPoint offset, const QString& caption, const QString& prompt,
                        std::string expected);
    PasswordEntryDialog(QDialog& parent, QPoint offset, const QString& caption, const QString& prompt,
                        std::string expected);

    void loadFields() override;
    // Before an entry is compared.
    virtual void onEntry() {}
    // What a wrong entry leads to, after the beep.
    virtual void onWrongEntry() = 0;

    bool accepted_ = false;
    bool refused_ = false;

private slots:
    // OK compares the entry (its first 16 characters) exactly; a wrong one is beeped at.
    void check();

private:
    void build(const QString& caption, const QString& prompt);

    std::string expected_;
    QLineEdit* entry_ = nullptr;
};

// Three tries at the current password, counted across re-showings.
class PasswordDialog : public PasswordEntryDialog {
    Q_OBJECT
public:
    PasswordDialog(const platform::Window* parent, std::string expected);
    int tries() const { return tries_; }

protected:
    void onEntry() override { ++tries_; }
    void onWrongEntry() override;

private:
    int tries_ = 0;
};

// The new password typed again; a mismatch asks whether to go back to the options.
class PasswordConfirmDialog : public PasswordEntryDialog {
    Q_OBJECT
public:
    PasswordConfirmDialog(QDialog& parent, std::string expected);

protected:
    void onWrongEntry() override;
};

} // namespace config
