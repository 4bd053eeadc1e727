#include "config/about_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace config {

namespace {
// The version number shows at most 12 characters, as it always has beside "Version ".
constexpr qsizetype versionLength = 12;
} // namespace

AboutDialog::AboutDialog(const platform::Window* parent, std::string_view version)
    : ModalDialog(parent, QPoint(112, 108)),
      //: %1 is a version number, e.g. 0.50.
      versionLine_(tr("Version %1").arg(QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size()))
                                            .left(versionLength)))
{
    setWindowTitle(tr("About This Exercise"));
    const auto centred = [this](const QString& text, const char* name) {
        QLabel* label = addLabel(text);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setAccessibleName(tr("Helioflux icon"));
    //: The button that closes the About box.
    auto* ok = addButton(tr("&OK"), "ok", true);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(icon);
    versionRow->addWidget(centred(versionLine_, "version"), 1);
    versionRow->addSpacing(icon->sizeHint().width());
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);

    auto* body = new QVBoxLayout;
    // The series' name, the same in every language.
    body->addWidget(centred(QStringLiteral("TAVI"), "series"));
    body->addStretch();
    body->addWidget(centred(tr("Helioflux Exercise"), "title"));
    body->addLayout(versionRow);
    QLabel* licence = centred(tr("Helioflux is free software under the GNU General Public License, "
                                 "version 3 or later (GPL-3.0-or-later)."),
                              "licence");
    // Wrapped to the box's width, in any language, rather than widening it off a small screen.
    licence->setWordWrap(true);
    body->addWidget(licence);
    body->addStretch();
    body->addLayout(okRow);
    setBody(body, QSize(372, 184));
}

} // namespace config
