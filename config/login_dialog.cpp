#include "config/login_dialog.h"

#include "platform/message_box.h"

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
constexpr int nameLimit = static_cast<int>(StudentLogin::nameLength);
constexpr int tableLimit = static_cast<int>(StudentLogin::tableLength);
} // namespace

LoginDialog::LoginDialog(const Window* parent, StudentLogin& target)
    : ModalDialog(parent, QPoint(88, 54)), target_(target)
{
    setWindowTitle(QStringLiteral("Student Accounting"));
    auto* heading = addLabel(QStringLiteral("Enter Student Name(s)  (firstname...lastname)"));

    auto* names = new QFormLayout;
    names->setLabelAlignment(Qt::AlignLeft);
    names->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    names->setVerticalSpacing(fontMetrics().height());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string name = "studentName" + std::to_string(i + 1);
        names_[i] = addField(name.c_str(), nameLimit);
        names->addRow(addLabel(QStringLiteral("Student # %1:").arg(i + 1), names_[i]), names_[i]);
    }

    table_ = addField("tableNumber", tableLimit);
    table_->setAlignment(Qt::AlignRight);
    fitDigits(*table_, tableLimit, 44);
    auto* ok = addButton(QStringLiteral("&OK"), "ok", true);
    connect(ok, &QPushButton::clicked, this, &LoginDialog::confirm);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addLabel(QStringLiteral("Laboratory Table Number:"), table_));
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
    for (std::size_t i = 0; i < names_.size(); ++i) names_[i]->setText(latin1(target_.names[i]));
    table_->setText(latin1(target_.tableNumber));
    shownTable_ = target_.tableNumber;
}

void LoginDialog::confirm()
{
    // The record takes the entries at once, whatever the answer below.
    for (std::size_t i = 0; i < names_.size(); ++i) target_.names[i] = latin1Bytes(names_[i]->text());
    target_.tableNumber = latin1Bytes(table_->text());

    const bool noNames = std::all_of(target_.names.begin(), target_.names.end(),
                                     [](const std::string& name) { return name.empty(); });
    const Answer answer =
        noNames && target_.tableNumber == shownTable_
            ? messageBox(*this, "You Didn't Enter Anything!", "No Input", QMessageBox::Warning,
                         QMessageBox::Ok | QMessageBox::Cancel)
            : messageBox(*this, "Have You Finished Logging In?", "Login Complete", QMessageBox::Question,
                         QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Ok) target_.names[0] = "*** Student Did Not Log In Properly ***";
    accepted_ = answer == QMessageBox::Ok || answer == QMessageBox::Yes;
    accept();
}

void runLogin(const Window* parent, StudentLogin& login)
{
    LoginDialog dialog(parent, login);
    do dialog.execute();
    while (!dialog.accepted());
}

} // namespace config
