#pragma once
// The supervisor's password entry, and the confirmation of a new password.
#include "platform/dialog.h"

#include <string>

namespace config {

// What both password dialogs share: an empty, masked field compared with the
// expected text, and the Cancel that gives up.
class PasswordEntryDialog : public platform::Dialog {
public:
    bool accepted() const { return accepted_; }
    bool refused() const { return refused_; }

protected:
    PasswordEntryDialog(const platform::Window* parent, const platform::DialogDesc& desc, std::string expected);
    PasswordEntryDialog(const platform::Dialog& parent, const platform::DialogDesc& desc, std::string expected);

    void setupWindow() override;
    // OK compares the entry (its first 16 characters) exactly; a wrong one is beeped at.
    void onCommand(int id) override;
    // What a wrong entry leads to, after the beep.
    virtual void onWrongEntry() = 0;

    bool accepted_ = false;
    bool refused_ = false;

private:
    std::string expected_;
};

// Three tries at the current password, counted across re-showings.
class PasswordDialog : public PasswordEntryDialog {
public:
    PasswordDialog(const platform::Window* parent, std::string expected);
    int tries() const { return tries_; }

protected:
    void onCommand(int id) override;
    void onWrongEntry() override;

private:
    int tries_ = 0;
};

// The new password typed again; a mismatch asks whether to go back to the options.
class PasswordConfirmDialog : public PasswordEntryDialog {
public:
    PasswordConfirmDialog(const platform::Dialog& parent, std::string expected);

protected:
    void onWrongEntry() override;
};

} // namespace config
