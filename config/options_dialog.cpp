#include "config/options_dialog.h"

#include "config/file_error.h"
#include "config/options_file.h"
#include "config/password_dialogs.h"
#include "config/options_record_fields.h"
#include "platform/message_box.h"
#include "platform/user_signals.h"
#include "platform/text_decoding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace config {

using namespace platform;
using config::OptionsRecord;

OptionsDialog::OptionsDialog(const Window* parent, OptionsRecord& options, std::string directory)
    : ModalDialog(parent, QPoint(40, 36)), parent_(parent), options_(options), directory_(std::move(directory))
{
    setWindowTitle(tr("Startup Parameters/Options"));
    // Two columns of labelled fields; the fields are made in the tab order.
    auto* grid = new QGridLayout;
    constexpr int leftLabel = 0, leftField = 1, gap = 2, rightLabel = 3, rightField = 4;
    grid->setColumnMinimumWidth(gap, 12);
    grid->setColumnStretch(leftField, 1);
    grid->setColumnStretch(rightField, 1);
    // Each field takes at most what its record field holds.
    const auto fieldFor = [this](const char* name, ValueKind kind) {
        return addField(name, static_cast<int>(valueLength(kind)));
    };
    const auto labelFor = [this](const QString& text, QLineEdit* field, ValueKind kind, Qt::Alignment align) {
        QLabel* label = addLabel(text, field);
        label->setAlignment(align | Qt::AlignVCenter);
        checkedFields_.push_back({label, kind});
        return label;
    };

    directoryPath_ = fieldFor("directoryPath", ValueKind::Folder);
    grid->addWidget(labelFor(tr("Directory Path"), directoryPath_, ValueKind::Folder, Qt::AlignLeft), 0, leftLabel);
    grid->addWidget(directoryPath_, 0, leftField, 1, rightField - leftField + 1);
    int leftRow = 1, rightRow = 1;
    for (const NameField& name : nameFields()) {
        if (!name.label) continue;
        QLineEdit* edit = fieldFor(name.name, ValueKind::FileName);
        fitText(*edit, static_cast<int>(fileNameLength));
        fileFields_.push_back({edit, name.field});
        const bool right = name.simulationHelp;
        int& row = right ? rightRow : leftRow;
        grid->addWidget(labelFor(QCoreApplication::translate("config::OptionsDialog", name.label), edit,
                                 ValueKind::FileName, right ? Qt::AlignRight : Qt::AlignLeft),
                        row, right ? rightLabel : leftLabel);
        grid->addWidget(edit, row, right ? rightField : leftField);
        ++row;
    }

    labTable_ = fieldFor("labTable", ValueKind::TableNumber);
    labTable_->setAlignment(Qt::AlignRight);
    fitDigits(*labTable_, static_cast<int>(tableNumberLength), 44);
    auto* table = new QHBoxLayout;
    //: The label of the default laboratory table number.
    table->addWidget(labelFor(tr("Lab Table #"), labTable_, ValueKind::TableNumber, Qt::AlignLeft));
    table->addWidget(labTable_);
    table->addStretch();
    newPassword_ = fieldFor("newPassword", ValueKind::Password);
    newPassword_->setEchoMode(QLineEdit::Password);
    //: The label of the field for a new supervisor password.
    grid->addWidget(labelFor(tr("Password"), newPassword_, ValueKind::Password, Qt::AlignRight), rightRow, rightLabel);
    grid->addWidget(newPassword_, rightRow, rightField);
    //: Below the password field: at most 16 characters, capitals and small letters differ.
    auto* passwordNote = addLabel(tr("(16 Chrs Max, Case Sensitive)"), newPassword_);
    grid->addWidget(passwordNote, rightRow + 1, rightLabel, 1, 2, Qt::AlignRight);

    //: The button that takes the options.
    auto* ok = addButton(tr("&Ok"), "ok", true);
    //: The button that leaves the options as they were.
    auto* cancel = addButton(tr("&Cancel"), "cancel", false);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::takeEntries);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    // Room to spare goes above the bottom row.
    grid->setRowStretch(rightRow + 2, 1);
    const int bottom = rightRow + 3;
    grid->addLayout(table, bottom, leftField);
    grid->addLayout(buttons, bottom, rightLabel, 1, 2);
    setBody(grid, QSize(498, 326));
}

void OptionsDialog::loadFields()
{
    // The closing backslash is the program's business; OK puts it back.
    std::string path = config::fieldText(options_.directoryPath);
    if (!path.empty() && path.back() == '\\') path.pop_back();
    directoryPath_->setText(latin1(path));
    for (const FileField& f : fileFields_) f.edit->setText(latin1(config::fieldText(options_.*f.field)));
    labTable_->setText(latin1(config::fieldText(options_.labTable)));
    newPassword_->setText(latin1(config::currentPassword(options_)));
}

void OptionsDialog::reject()
{
    // Nothing is read: the record keeps what it held when the dialog was shown.
    accepted_ = true;
    ModalDialog::reject();
}

std::optional<QString> OptionsDialog::refusal() const
{
    for (const CheckedField& f : checkedFields_) {
        const auto refused = checkValue(f.kind, static_cast<const QLineEdit*>(f.label->buddy())->text().toStdU16String());
        if (!refused) continue;
        // The fields take no more characters than the record holds: only a character is refused.
        if (refused->problem == ValueProblem::NotLatin1)
            //: %1 is the label of the field that holds the character, e.g. "Directory Path".
            return tr("%1 Holds a Character That SUNOPTS.INI Cannot Store.\n"
                      "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).")
                .arg(f.label->text());
        if (refused->problem == ValueProblem::FolderSeparator)
            //: %1 is the label of a file-name field, e.g. "Reminder File".
            return tr("%1 Must Be a Plain File Name, Without a Folder (No / or \\ or :).").arg(f.label->text());
        //: %1 is the label of the field that holds the character, e.g. "Directory Path".
        return tr("%1 Holds a Control Character.\nUse Only Letters, Digits and Signs.").arg(f.label->text());
    }
    return std::nullopt;
}

void OptionsDialog::takeEntries()
{
    // The record holds Latin-1 file names: a character it cannot hold, or one
    // that would make a name reach into another folder, is refused here.
    if (const std::optional<QString> text = refusal()) {
        beep();
        messageBox(*this, *text, tr("Character Not Allowed"), QMessageBox::Warning);
        return;
    }
    std::string path;
    if (!readDirectoryPath(path)) {
        // Nothing is taken yet and the dialog stays open with everything as typed.
        beep();
        messageBox(*this,
                   tr("A Directory Path of 80 Characters Leaves No Room for the Closing \\.\n"
                      "End It with \\ or / or : or Make It Shorter."),
                   tr("Directory Path Too Long"), QMessageBox::Warning);
        return;
    }
    // The record takes the entries at once, whatever the answers below.
    config::setField(options_.directoryPath, path);
    for (const FileField& f : fileFields_) config::setField(options_.*f.field, latin1Bytes(f.edit->text()));
    config::setField(options_.labTable, latin1Bytes(labTable_->text()));

    const std::string password = latin1Bytes(newPassword_->text());
    accepted_ = password == config::currentPassword(options_) || confirmNewPassword(password);
    if (accepted_) offerToSave();
    accept();
}

bool OptionsDialog::readDirectoryPath(std::string& path) const
{
    const std::optional<std::string> stored = folderWithSeparator(latin1Bytes(directoryPath_->text()));
    if (stored) path = *stored;
    return stored.has_value();
}

bool OptionsDialog::confirmNewPassword(const std::string& password)
{
    PasswordConfirmDialog confirm(*this, password);
    confirm.execute();
    if (!confirm.accepted()) return confirm.refused();
    config::storePassword(options_, password);
    messageBox(*this, tr("The New Password Is Now in Effect."), tr("Password Confirmed"), QMessageBox::Information);
    return true;
}

void OptionsDialog::offerToSave()
{
    const Answer answer = messageBox(*this, tr("Save new values as defaults in SUNOPTS.INI?"),
                                     //: The caption: the options were taken.
                                     tr("Options OK"),
                                     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        accepted_ = false;
    } else if (answer == QMessageBox::Yes) {
        reportOptionsSaveError(parent_, config::writeOptionsFile(options_, directory_));
    }
}

} // namespace config
