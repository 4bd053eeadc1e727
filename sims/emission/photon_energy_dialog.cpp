#include "sims/emission/photon_energy_dialog.h"

#include "sims/emission/model/experiment_table.h"
#include "support/formatting.h"

#include <algorithm>

namespace sims {

using namespace platform;

PhotonEnergyDialog::PhotonEnergyDialog(const Window* parent, long double& energy, long double minimum,
                                       long double maximum, int decimals)
    : Dialog(parent, resources::PHOT_ENERGY()), energy_(energy), scale_(minimum, maximum, decimals)
{
}

void PhotonEnergyDialog::setupWindow()
{
    setScrollRange(idEnergyScroll, scale_.lowPosition(), scale_.highPosition());
    setScrollPos(idEnergyScroll, scale_.positionFor(energy_));
    showReadouts();
}

void PhotonEnergyDialog::showReadouts()
{
    const long double energy = scale_.energyAt(scrollPos(idEnergyScroll));
    setText(idElectronVolts, support::formatReal(energy, 1));
    setText(idNanometres, support::formatReal(sims::wavelengthFor(energy), 0));
}

// The bar moves itself as a scroll bar does (arrows by a line step, the
// trough by a page step, the thumb where it is dragged, never outside the
// range); the read-outs follow.
void PhotonEnergyDialog::onScroll(int id, ScrollCode code, int thumb)
{
    if (id != idEnergyScroll) return;
    int position = scrollPos(id);
    switch (code) {
    case SB_LINEUP: position -= lineStep; break;
    case SB_LINEDOWN: position += lineStep; break;
    case SB_PAGEUP: position -= pageStep; break;
    case SB_PAGEDOWN: position += pageStep; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = thumb; break;
    case SB_TOP: position = scale_.lowPosition(); break;
    case SB_BOTTOM: position = scale_.highPosition(); break;
    default: return;
    }
    setScrollPos(id, std::clamp(position, scale_.lowPosition(), scale_.highPosition()));
    showReadouts();
}

void PhotonEnergyDialog::onCommand(int id)
{
    // OK on the position it opened with leaves the energy exactly as it was.
    if (id == IDOK && scrollPos(idEnergyScroll) != scale_.positionFor(energy_))
        energy_ = scale_.energyAt(scrollPos(idEnergyScroll));
    Dialog::onCommand(id);
}

} // namespace sims
