#pragma once
// The dialog that sets the experiment's photon energy with a scroll bar, and
// shows the energy in electron volts and the wavelength in nanometres as the
// thumb moves.
#include "platform/modal_dialog.h"
#include "sims/emission/model/energy_scale.h"

class QLabel;

namespace sims {

class EnergyBar;

class PhotonEnergyDialog : public platform::ModalDialog {
    Q_OBJECT
public:
    static constexpr int lineStep = 1;
    static constexpr int pageStep = 10;

    // `energy` is read when the dialog opens and written by OK only.
    PhotonEnergyDialog(const platform::Window* parent, long double& energy, long double minimum, long double maximum,
                       int decimals);

protected:
    void loadFields() override;

private slots:
    void showReadouts();
    void takeEnergy();

private:
    // The energy and wavelength as the read-outs show them, in words for a screen reader.
    QString spokenEnergy() const;

private:
    long double& energy_;
    sims::EnergyScale scale_;
    EnergyBar* bar_ = nullptr;
    QLabel* electronVolts_ = nullptr;
    QLabel* nanometres_ = nullptr;
};

} // namespace sims
