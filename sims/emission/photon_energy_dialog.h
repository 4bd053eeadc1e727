#pragma once
// The dialog that sets the experiment's photon energy with a scroll bar, and
// shows the energy in electron volts and the wavelength in nanometres as the
// thumb moves.
#include "platform/dialog.h"
#include "resources/dialog_photon_energy.h"
#include "sims/emission/model/energy_scale.h"

namespace sims {

// Control ids of the dialog.
using enum resources::PhotonEnergyControl;

class PhotonEnergyDialog : public platform::Dialog {
public:
    static constexpr int lineStep = 1;
    static constexpr int pageStep = 10;

    // `energy` is read when the dialog opens and written by OK only.
    PhotonEnergyDialog(const platform::Window* parent, long double& energy, long double minimum, long double maximum,
                       int decimals);

protected:
    void setupWindow() override;
    void onCommand(int id) override;
    void onScroll(int id, platform::ScrollCode code, int thumb) override;

private:
    void showReadouts();

    long double& energy_;
    sims::EnergyScale scale_;
};

} // namespace sims
