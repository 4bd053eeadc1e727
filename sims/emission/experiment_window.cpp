/*
 * Adds a choice of gas and of photon energy to the emission window. The Parameters menu gains an
 * energy dialog and an exclusive group of five gases ahead of the run-count item. Both routes end
 * in applyGasAndEnergy, which stores the choice, gives the pane the gas's interaction probability
 * at that energy and restarts the counts. parameterRows lists the run count, energy, wavelength
 * and gas for the panel.
 */
#include "sims/emission/experiment_window.h"

#include "sims/emission/model/experiment_table.h"
#include "sims/emission/photon_energy_dialog.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>

namespace sims {

using namespace platform;
using simframe::PanelRow;
using simframe::RowSection;
using simframe::panelNumber;

// The probability is computed for the same gas 0 and starting energy that the fields hold, so
// model and panel agree from the start.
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
    // A QActionGroup is exclusive by default, so checking one gas unchecks the others.
    auto* choice = new QActionGroup(gases);
    const char* const items[] = {"&H", "&O", "&Mg", "&Na", "&Ca"};
    for (int gas = 0; gas < static_cast<int>(std::size(items)); ++gas) {
        QAction* item = choice->addAction(gases->addAction(items[gas]));
        item->setCheckable(true);
        // The first check mirrors gasIndex_, which starts at 0.
        item->setChecked(gas == gasIndex_);
        QObject::connect(item, &QAction::triggered, gases, [this, gas] { selectGas(gas); });
        // QPointer becomes null if its action is deleted, which selectGas checks before use.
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
    // The dialog edits a copy; an exact comparison decides whether anything changed.
    long double energy = photonEnergy_;
    PhotonEnergyDialog dialog(this, energy, sims::lowestEnergy, sims::highestEnergy,
                              sims::energyDecimals);
    dialog.execute();
    if (energy == photonEnergy_) return;
    // The wavelength is updated here because applyGasAndEnergy does not recompute it, and
    // selectGas keeps the current energy.
    wavelength_ = sims::wavelengthFor(energy);
    applyGasAndEnergy(gasIndex_, energy);
}

void ExperimentWindow::applyGasAndEnergy(int gas, long double energy)
{
    gasIndex_ = gas;
    photonEnergy_ = energy;
    // pane() dereferences pane_, which setupWindow creates.
    pane().setGas(sims::experimentProbability(gas, energy), gas);
    reset();
}

// The photons of a Run, the photon energy and the gas, in a wider column.
std::vector<PanelRow> ExperimentWindow::parameterRows() const
{
    using support::formatReal;
    // Every parameter row puts its label at x 390 and its value at x 527; `plain` is the value
    // without panel formatting.
    const auto row = [](int y, const QString& label, const QString& value, const QString& name, std::string plain) {
        return PanelRow{RowSection::Parameters, y, 390, 15, label, 527, value, name, std::move(plain)};
    };
    const std::size_t gas = static_cast<std::size_t>(gasIndex_);
    return {row(90, tr("Run Photons:"), panelNumber(session().runCount()), tr("Run Photons"),
                support::formatInteger(session().runCount())),
            row(110, tr("Energy (EV):"), " " + simframe::localDecimal(formatReal(photonEnergy_, 1)) + " ",
                tr("Energy (eV)"), formatReal(photonEnergy_, 1)),
            row(130, tr("Wavelength(NM):"), " " + simframe::localDecimal(formatReal(wavelength_, 0)) + " ",
                tr("Wavelength (nm)"), formatReal(wavelength_, 0)),
            row(150, tr("Gas Atoms:"), QString::fromLatin1(sims::gasNames[gas]), tr("Gas Atoms"), sims::gasSymbols[gas])};
}

} // namespace sims
