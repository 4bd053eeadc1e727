#include "sims/emission/experiment_window.h"

#include "sims/emission/model/experiment_table.h"
#include "sims/emission/photon_energy_dialog.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>

namespace sims {

using namespace platform;
using simframe::PanelText;
using simframe::panelNumber;

ExperimentWindow::ExperimentWindow(simframe::SimulationHost& host, const QString& title)
    : LineEmissionWindow(host, title, EmissionKind::Experiment,
                         sims::experimentProbability(0, sims::initialPhotonEnergy), 0),
      photonEnergy_(sims::initialPhotonEnergy), wavelength_(sims::wavelengthFor(photonEnergy_))
{
}

void ExperimentWindow::addParameterItems(QMenu& parameters)
{
    QObject::connect(parameters.addAction(tr("Change Photon &Energy...")), &QAction::triggered, &parameters,
                     [this] { changePhotonEnergy(); });
    QMenu* gases = parameters.addMenu(tr("Select &Gas Atoms"));
    auto* choice = new QActionGroup(gases);
    const char* const items[] = {"&H", "&O", "&Mg", "&Na", "&Ca"};
    for (int gas = 0; gas < static_cast<int>(std::size(items)); ++gas) {
        QAction* item = choice->addAction(gases->addAction(items[gas]));
        item->setCheckable(true);
        item->setChecked(gas == gasIndex_);
        QObject::connect(item, &QAction::triggered, gases, [this, gas] { selectGas(gas); });
        gasItems_.emplace_back(item);
    }
    addRunCountItem(parameters);
}

// Choosing the gas already selected restarts the counts all the same.
void ExperimentWindow::selectGas(int gas)
{
    if (gasItems_[static_cast<std::size_t>(gas)]) gasItems_[static_cast<std::size_t>(gas)]->setChecked(true);
    applyGasAndEnergy(gas, photonEnergy_);
}

// Cancel, or the energy set already, keeps the counts.
void ExperimentWindow::changePhotonEnergy()
{
    long double energy = photonEnergy_;
    PhotonEnergyDialog dialog(this, energy, sims::lowestEnergy, sims::highestEnergy,
                              sims::energyDecimals);
    dialog.execute();
    if (energy == photonEnergy_) return;
    wavelength_ = sims::wavelengthFor(energy);
    applyGasAndEnergy(gasIndex_, energy);
}

void ExperimentWindow::applyGasAndEnergy(int gas, long double energy)
{
    gasIndex_ = gas;
    photonEnergy_ = energy;
    pane().setGas(sims::experimentProbability(gas, energy), gas);
    reset();
}

std::vector<results::ResultRow> ExperimentWindow::resultParameters() const
{
    return {{tr("Run Photons").toStdString(), support::formatInteger(session().runCount())},
            {tr("Energy (eV)").toStdString(), support::formatReal(photonEnergy_, 1)},
            {tr("Wavelength (nm)").toStdString(), support::formatReal(wavelength_, 0)},
            {tr("Gas Atoms").toStdString(), sims::gasSymbols[static_cast<std::size_t>(gasIndex_)]}};
}

std::vector<PanelText> ExperimentWindow::panelLabels() const
{
    using simframe::panelLabel;
    return {panelLabel(390, 90, tr("Run Photons:"), 15),     panelLabel(390, 110, tr("Energy (EV):"), 15),
            panelLabel(390, 130, tr("Wavelength(NM):"), 15), panelLabel(390, 150, tr("Gas Atoms:"), 15),
            panelLabel(406, 190, tr("Photons Sent:"), 13),   panelLabel(406, 210, tr("Detected:"), 13),
            panelLabel(406, 230, tr("Not Detected:"), 13)};
}

std::vector<PanelText> ExperimentWindow::panelValues() const
{
    return {{527, 90, panelNumber(session().runCount())},
            {527, 110, " " + simframe::localDecimal(support::formatReal(photonEnergy_, 1)) + " "},
            {527, 130, " " + simframe::localDecimal(support::formatReal(wavelength_, 0)) + " "},
            {527, 150, QString::fromLatin1(sims::gasNames[static_cast<std::size_t>(gasIndex_)])},
            {525, 190, panelNumber(session().photonsSent())},
            {525, 210, panelNumber(session().detectedCount())},
            {525, 230, panelNumber(session().notDetectedCount())}};
}

} // namespace sims
