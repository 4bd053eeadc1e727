#include "sims/emission/photon_energy_dialog.h"

#include "sims/emission/energy_bar.h"
#include "sims/emission/model/experiment_table.h"
#include "support/formatting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace sims {

using namespace platform;

namespace {

// A framed read-out, wide enough for `widest` and at least `leastWidth` pixels.
QLabel* readout(QWidget* parent, const char* name, const QString& widest, int leastWidth)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(std::max(leastWidth, label->fontMetrics().horizontalAdvance(widest) + 8));
    return label;
}

} // namespace

PhotonEnergyDialog::PhotonEnergyDialog(const Window* parent, long double& energy, long double minimum,
                                       long double maximum, int decimals)
    : ModalDialog(parent, QPoint(36, 36)), energy_(energy), scale_(minimum, maximum, decimals)
{
    setWindowTitle(tr("Set Photon Energy"));
    // The bar moves itself as a scroll bar does (arrows by a line step, the
    // trough by a page step, the thumb where it is dragged, never outside the
    // range); the read-outs follow, also while the thumb is dragged. It takes
    // the focus like any control, and its arrow keys move the thumb the way
    // they point.
    bar_ = new EnergyBar(scale_, [this] { return spokenEnergy(); }, this);
    bar_->setObjectName(QStringLiteral("energy"));
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setInvertedControls(false);
    bar_->setSingleStep(lineStep);
    bar_->setPageStep(pageStep);
    bar_->setMinimumWidth(232);
    connect(bar_, &QScrollBar::valueChanged, this, &PhotonEnergyDialog::showReadouts);
    // The dialog opens on the bar; Tab goes on to the buttons as they stand.
    auto* ok = addButton(tr("&Ok"), "ok", true);
    auto* cancel = addButton(tr("Cancel"), "cancel", false);
    connect(ok, &QPushButton::clicked, this, &PhotonEnergyDialog::takeEnergy);
    connect(cancel, &QPushButton::clicked, this, &PhotonEnergyDialog::reject);

    auto* scale = new QGridLayout;
    QLabel* caption = addLabel(tr("Electron Volts"), bar_);
    bar_->setAccessibleName(caption->text());
    scale->addWidget(caption, 0, 0, 1, 3, Qt::AlignHCenter);
    scale->addWidget(addLabel(tr("Min"), bar_), 1, 0, Qt::AlignLeft);
    scale->addWidget(addLabel(tr("Max"), bar_), 1, 2, Qt::AlignRight);
    scale->addWidget(bar_, 2, 0, 1, 3);
    scale->setColumnStretch(1, 1);

    electronVolts_ = readout(this, "electronVolts", QStringLiteral("8.8"), 32);
    nanometres_ = readout(this, "nanometres", QStringLiteral("888"), 42);
    auto* readouts = new QHBoxLayout;
    readouts->addStretch();
    readouts->addWidget(electronVolts_);
    readouts->addWidget(addLabel(tr("Ev")));
    readouts->addSpacing(16);
    readouts->addWidget(nanometres_);
    readouts->addWidget(addLabel(tr("NM")));
    readouts->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto* body = new QVBoxLayout;
    body->addLayout(scale);
    body->addSpacing(fontMetrics().height());
    body->addLayout(readouts);
    body->addStretch();
    body->addLayout(buttons);
    setBody(body, QSize(284, 184));
    setTabOrder(cancel, ok);
}

void PhotonEnergyDialog::loadFields()
{
    {
        const QSignalBlocker quiet(bar_);
        bar_->setRange(scale_.lowPosition(), scale_.highPosition());
        bar_->setValue(scale_.positionFor(energy_));
    }
    showReadouts();
}

void PhotonEnergyDialog::showReadouts()
{
    const long double energy = scale_.energyAt(bar_->value());
    electronVolts_->setText(QString::fromStdString(support::formatReal(energy, 1)).replace(QLatin1Char('.'), locale().decimalPoint()));
    nanometres_->setText(QString::fromStdString(support::formatReal(sims::wavelengthFor(energy), 0)));
    bar_->reportValue();
}

QString PhotonEnergyDialog::spokenEnergy() const
{
    return tr("%1 eV, %2 nm").arg(electronVolts_->text(), nanometres_->text());
}

void PhotonEnergyDialog::takeEnergy()
{
    // OK on the position it opened with leaves the energy exactly as it was.
    if (bar_->value() != scale_.positionFor(energy_)) energy_ = scale_.energyAt(bar_->value());
    accept();
}

} // namespace sims
