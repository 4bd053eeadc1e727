#pragma once
// The experiment: the emission apparatus with a choice of gas and of photon
// energy. Each gas absorbs at the energies of its own lines only.
#include "sims/emission/line_emission_window.h"

#include <QPointer>

class QAction;

namespace sims {

class ExperimentWindow : public LineEmissionWindow {
    Q_DECLARE_TR_FUNCTIONS(ExperimentWindow)

public:
    ExperimentWindow(simframe::SimulationHost& host, const QString& title);

    int gasIndex() const { return gasIndex_; }
    long double photonEnergy() const { return photonEnergy_; }
    long double wavelength() const { return wavelength_; }

protected:
    std::vector<simframe::PanelRow> parameterRows() const override;
    EmissionScene emissionScene() const override;

    void addParameterItems(QMenu& parameters) override;

private:
    void selectGas(int gas);
    void changePhotonEnergy();
    // The one place where a gas and an energy take effect; the counts restart.
    void applyGasAndEnergy(int gas, long double energy);

    std::vector<QPointer<QAction>> gasItems_;  // H, O, Mg, Na, Ca
    int gasIndex_ = 0;
    long double photonEnergy_;
    long double wavelength_;
};

} // namespace sims
