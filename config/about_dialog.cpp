#include "config/about_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace config {

namespace {
constexpr std::size_t versionLineLength = 20;
} // namespace

AboutDialog::AboutDialog(const platform::Window* parent, std::string_view version)
    : ModalDialog(parent, QPoint(112, 108)),
      versionLine_(("Version " + std::string(version)).substr(0, versionLineLength))
{
    setWindowTitle(QStringLiteral("About This Exercise"));
    const auto centred = [this](const QString& text, const char* name) {
        QLabel* label = addLabel(text);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto* ok = addButton(QStringLiteral("&OK"), "ok", true);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(icon);
    versionRow->addWidget(centred(QString::fromLatin1(versionLine_), "version"), 1);
    versionRow->addSpacing(icon->sizeHint().width());
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);

    auto* body = new QVBoxLayout;
    body->addWidget(centred(QStringLiteral("TAVI"), "series"));
    body->addStretch();
    body->addWidget(centred(QStringLiteral("Helioflux Exercise"), "title"));
    body->addLayout(versionRow);
    body->addWidget(centred(QStringLiteral("Helioflux is free software under the GNU General Public License, "
                                           "version 3 or later (GPL-3.0-or-later)."),
                            "licence"));
    body->addStretch();
    body->addLayout(okRow);
    setBody(body, QSize(372, 184));
}

} // namespace config
