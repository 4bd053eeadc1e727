/*
 * Builds the masked password prompt and its two uses: entering the current password and confirming
 * a new one. OK runs check, which lets the subclass count the try, compares the entry, and calls
 * onWrongEntry on a mismatch. It then closes the dialog either way, and the caller reads
 * accepted() and refused() to decide whether to show it again. Cancel goes through reject and sets
 * refused.
 */
#include "config/password_dialogs.h"

#include "config/options_record.h"
#include "platform/message_box.h"
#include "platform/user_signals.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace config {

using namespace platform;

namespace {
// The number of wrong entries PasswordDialog allows before it refuses.
constexpr int allowedTries = 3;
} // namespace

PasswordEntryDialog::PasswordEntryDialog(const Window* parent, QPoint offset, const QString& caption,
                                         const QString& prompt, std::string expected)
    : ModalDialog(parent, offset), expected_(std::move(expected))
{
    build(caption, prompt);
}

PasswordEntryDialog::PasswordEntryDialog(QDialog& parent, QPoint offset, const QString& caption,
                                         const QString& prompt, std::string expected)
    : ModalDialog(parent, offset), expected_(std::move(expected))
{
    build(caption, prompt);
}

void PasswordEntryDialog::build(const QString& caption, const QString& prompt)
{
    setWindowTitle(caption);
    // Any length may be typed; the first passwordMaxLength characters count.
    entry_ = addField("password");
    entry_->setEchoMode(QLineEdit::Password);
    //: The button that takes the password.
    auto* ok = addButton(tr("&Ok"), "ok", true);
    //: The button that gives up the password entry.
    auto* cancel = addButton(tr("&Cancel"), "cancel", false);
    connect(ok, &QPushButton::clicked, this, &PasswordEntryDialog::check);
    connect(cancel, &QPushButton::clicked, this, &PasswordEntryDialog::reject);

    auto* field = new QFormLayout;
    field->setLabelAlignment(Qt::AlignRight);
    field->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    field->addRow(addLabel(prompt, entry_), entry_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* body = new QVBoxLayout;
    body->addStretch();
    body->addLayout(field);
    body->addStretch();
    body->addLayout(buttons);
    setBody(body, QSize(260, 118));
}

// Empties the entry, so the previous try's text is not offered again.
void PasswordEntryDialog::loadFields() { entry_->clear(); }

void PasswordEntryDialog::check()
{
    onEntry();
    // The entry is cut to passwordMaxLength characters, as storePassword keeps them. accepted_ is
    // set anew on every OK.
    accepted_ = latin1Bytes(entry_->text().left(static_cast<qsizetype>(passwordMaxLength))) == expected_;
    if (!accepted_) {
        beep();
        onWrongEntry();
    }
    // The dialog closes even after a wrong entry; a caller looping on accepted() and refused()
    // shows it again.
    accept();
}

void PasswordEntryDialog::reject()
{
    refused_ = true;
    ModalDialog::reject();
}

PasswordDialog::PasswordDialog(const Window* parent, std::string expected)
    : PasswordEntryDialog(parent, QPoint(154, 92), tr("Password Required!"), tr("Enter Password:"),
                          std::move(expected))
{
}

void PasswordDialog::onWrongEntry()
{
    // onEntry has already raised tries_, so the first two wrong entries only beep. The third shows
    // the message and refuses.
    if (tries_ < allowedTries) return;
    messageBox(*this, tr("Too Many Invalid Passwords!"), tr("Options Access Denied!"), QMessageBox::Critical);
    refused_ = true;
}

PasswordConfirmDialog::PasswordConfirmDialog(QDialog& parent, std::string expected)
    : PasswordEntryDialog(parent, QPoint(192, 138), tr("Confirm Password Change"), tr("New Password:"),
                          std::move(expected))
{
}

void PasswordConfirmDialog::onWrongEntry()
{
    //: "PW" is short for password; the second line asks to type the new password again in the options dialog.
    const Answer answer = messageBox(*this, tr("Password Change Not Confirmed!\nReEnter new PW on Options Dialog"),
                                     tr("Password Not Changed!"), QMessageBox::Critical,
                                     QMessageBox::Ok | QMessageBox::Cancel);
    // OK leaves refused_ false and Cancel makes it true; the dialog has closed either way.
    refused_ = answer == QMessageBox::Cancel;
}

} // namespace config
