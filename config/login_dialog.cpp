/*
 * Shows the student login dialog, with four name fields and a table-number field, and confirms the
 * entries before they count. loadFields copies the StudentLogin record into the fields and
 * remembers the table number it showed. confirm writes the fields back into the record, asks
 * either a no-input warning or a completion question, and sets accepted_ from the answer. runLogin
 * shows the dialog again until that answer accepts it.
 */
#include "config/login_dialog.h"

#include "platform/message_box.h"
#include "platform/text_decoding.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace config {

using namespace platform;
using config::StudentLogin;

namespace {
// The field limits come from the record's own lengths, so typed entries never exceed what it
// holds.
constexpr int nameLimit = static_cast<int>(StudentLogin::nameLength);
constexpr int tableLimit = static_cast<int>(StudentLogin::tableLength);
} // namespace

LoginDialog::LoginDialog(const Window* parent, StudentLogin& target)
    : ModalDialog(parent, QPoint(88, 54)), target_(target)
{
    setWindowTitle(tr("Student Accounting"));
    auto* heading = addLabel(tr("Enter Student Name(s)  (firstname...lastname)"));

    auto* names = new QFormLayout;
    names->setLabelAlignment(Qt::AlignLeft);
    names->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    names->setVerticalSpacing(fontMetrics().height());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string name = "studentName" + std::to_string(i + 1);
        names_[i] = addField(name.c_str(), nameLimit);
        //: The label of a name field; %1 is the student's number, 1 to 4.
        names->addRow(addLabel(tr("Student # %1:").arg(i + 1), names_[i]), names_[i]);
    }

    table_ = addField("tableNumber", tableLimit);
    table_->setAlignment(Qt::AlignRight);
    fitDigits(*table_, tableLimit, 44);
    //: The button that takes the login.
    auto* ok = addButton(tr("&OK"), "ok", true);
    connect(ok, &QPushButton::clicked, this, &LoginDialog::confirm);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addLabel(tr("Laboratory Table Number:"), table_));
    bottom->addWidget(table_);
    bottom->addStretch();
    bottom->addWidget(ok);

    auto* body = new QVBoxLayout;
    body->addWidget(heading, 0, Qt::AlignHCenter);
    body->addStretch();
    body->addLayout(names);
    body->addStretch();
    body->addLayout(bottom);
    setBody(body, QSize(440, 308));
}

void LoginDialog::loadFields()
{
    for (std::size_t i = 0; i < names_.size(); ++i) names_[i]->setText(QString::fromStdString(target_.names[i]));
    table_->setText(latin1(target_.tableNumber));
    // Kept so that confirm can tell whether the table number was changed during this showing.
    shownTable_ = target_.tableNumber;
}

void LoginDialog::confirm()
{
    // The record takes the entries at once, whatever the answer below.
    for (std::size_t i = 0; i < names_.size(); ++i) target_.names[i] = names_[i]->text().toStdString();
    // Names are stored through toStdString, which gives UTF-8, and the table number as Latin-1
    // bytes.
    target_.tableNumber = latin1Bytes(table_->text());

    const bool noNames = std::all_of(target_.names.begin(), target_.names.end(),
                                     [](const std::string& name) { return name.empty(); });
    // The warning appears only when every name is empty and the table number is unchanged. For
    // example, blank names with "7" shown and still "7" give No Input, while changing it to "8"
    // asks Login Complete instead.
    const Answer answer =
        noNames && target_.tableNumber == shownTable_
            ? messageBox(*this, tr("You Didn't Enter Anything!"), tr("No Input"), QMessageBox::Warning,
                         QMessageBox::Ok | QMessageBox::Cancel)
            : messageBox(*this, tr("Have You Finished Logging In?"), tr("Login Complete"), QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No);
    // A mark in the record, which is never shown: it stays as it is in every language.
    if (answer == QMessageBox::Ok) target_.names[0] = "*** Student Did Not Log In Properly ***";
    // Ok accepts an empty login, after the mark above is written. Yes accepts as usual. No or
    // Cancel leave accepted_ false, so runLogin shows the dialog again.
    accepted_ = answer == QMessageBox::Ok || answer == QMessageBox::Yes;
    // The dialog closes on every answer; the record already holds the entries.
    accept();
}

void runLogin(const Window* parent, StudentLogin& login)
{
    LoginDialog dialog(parent, login);
    // Only an accepting answer ends the loop; the same dialog and record are reused each time.
    do dialog.execute();
    while (!dialog.accepted());
}

} // namespace config
