#include "config/options_dialog.h"

#include "config/file_error.h"
#include "config/options_file.h"
#include "config/password_dialogs.h"
#include "config/simulation_help.h"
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

namespace {

constexpr std::size_t directoryLength = sizeof OptionsRecord::directoryPath - 1;
constexpr std::size_t fileNameLength = 12;
constexpr std::size_t labTableLength = sizeof OptionsRecord::labTable - 1;
constexpr std::size_t passwordLength = sizeof OptionsRecord::passwordScrambled;

// The file-name fields in the tab order: the label (untranslated), the field's
// name (that of its record field), the record field and the column. The left column
// holds the pictures and the exercise's own texts, the right one each
// simulation's help file.
struct FileNameControl {
    const char* label;
    const char* name;
    char (OptionsRecord::*field)[fileNameLength + 1];
    bool rightColumn;
};

std::vector<FileNameControl> fileNameControls()
{
    std::vector<FileNameControl> controls{
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "256-Color Logo"), "logo256File", &OptionsRecord::logo256File, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "16-Color Logo"), "logo16File", &OptionsRecord::logo16File, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "256-Color Title"), "title256File", &OptionsRecord::title256File, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "16-Color Title"), "title16File", &OptionsRecord::title16File, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "Start Help File"), "startHelpFile", &OptionsRecord::startHelpFile, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "User Help File"), "userHelpFile", &OptionsRecord::userHelpFile, false},
        {QT_TRANSLATE_NOOP("config::OptionsDialog", "Reminder File"), "reminderFile", &OptionsRecord::reminderFile, false},
    };
    for (const SimulationHelp& help : simulationHelp) controls.push_back({help.label, help.fieldName, help.field, true});
    return controls;
}

// A slash separates directories as a backslash does.
bool endsInSeparator(const std::string& path)
{
    return path.back() == '\\' || path.back() == '/' || path.back() == ':';
}

} // namespace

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
    const auto labelFor = [this](const QString& text, QLineEdit* field, Qt::Alignment align) {
        QLabel* label = addLabel(text, field);
        label->setAlignment(align | Qt::AlignVCenter);
        labels_.push_back(label);
        return label;
    };

    directoryPath_ = addField("directoryPath", static_cast<int>(directoryLength));
    grid->addWidget(labelFor(tr("Directory Path"), directoryPath_, Qt::AlignLeft), 0, leftLabel);
    grid->addWidget(directoryPath_, 0, leftField, 1, rightField - leftField + 1);
    int leftRow = 1, rightRow = 1;
    for (const FileNameControl& c : fileNameControls()) {
        QLineEdit* edit = addField(c.name, static_cast<int>(fileNameLength));
        fitText(*edit, static_cast<int>(fileNameLength));
        fileFields_.push_back({edit, c.field});
        int& row = c.rightColumn ? rightRow : leftRow;
        grid->addWidget(labelFor(QCoreApplication::translate("config::OptionsDialog", c.label), edit,
                                 c.rightColumn ? Qt::AlignRight : Qt::AlignLeft),
                        row, c.rightColumn ? rightLabel : leftLabel);
        grid->addWidget(edit, row, c.rightColumn ? rightField : leftField);
        ++row;
    }

    labTable_ = addField("labTable", static_cast<int>(labTableLength));
    labTable_->setAlignment(Qt::AlignRight);
    fitDigits(*labTable_, static_cast<int>(labTableLength), 44);
    auto* table = new QHBoxLayout;
    //: The label of the default laboratory table number.
    table->addWidget(labelFor(tr("Lab Table #"), labTable_, Qt::AlignLeft));
    table->addWidget(labTable_);
    table->addStretch();
    newPassword_ = addField("newPassword", static_cast<int>(passwordLength));
    newPassword_->setEchoMode(QLineEdit::Password);
    //: The label of the field for a new supervisor password.
    grid->addWidget(labelFor(tr("Password"), newPassword_, Qt::AlignRight), rightRow, rightLabel);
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

const QLabel* OptionsDialog::fieldOutsideLatin1() const
{
    for (const QLabel* label : labels_)
        if (!isLatin1(static_cast<const QLineEdit*>(label->buddy())->text())) return label;
    return nullptr;
}

void OptionsDialog::takeEntries()
{
    // The record holds Latin-1 bytes: a character without one would be stored as '?'.
    if (const QLabel* label = fieldOutsideLatin1()) {
        beep();
        //: %1 is the label of the field that holds the character, e.g. "Directory Path".
        messageBox(*this,
                   tr("%1 Holds a Character That SUNOPTS.INI Cannot Store.\r\n"
                      "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).")
                       .arg(label->text()),
                   tr("Character Not Allowed"), QMessageBox::Warning);
        return;
    }
    std::string path;
    if (!readDirectoryPath(path)) {
        // Nothing is taken yet and the dialog stays open with everything as typed.
        beep();
        messageBox(*this,
                   tr("A Directory Path of 80 Characters Leaves No Room for the Closing \\.\r\n"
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
    path = latin1Bytes(directoryPath_->text());
    if (path.empty() || endsInSeparator(path)) return true;
    if (path.size() == directoryLength) return false;
    path.push_back('\\');
    return true;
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
