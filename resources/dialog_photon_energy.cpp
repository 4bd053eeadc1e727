/*
 * Describes the photon-energy dialog: a scroll bar between Min and Max labels, two centred
 * readouts beside their Ev and NM labels, and Ok and Cancel. It is built once, on the first call.
 */
#include "resources/dialog_photon_energy.h"

namespace resources {

using namespace platform;

const DialogDesc& PHOT_ENERGY()
{
    // The two readouts are the only statics with ids and with the trailing field set to true. Each
    // sits just left of its unit label: 37–53 before Ev at 56, and 74–95 before NM at 98.
    static const DialogDesc desc{
        "PHOT_ENERGY", "Set Photon Energy", 18, 18, 142, 92,
        {
            {ControlKind::DefaultButton, 1, "&Ok", 112, 73, 24, 14},
            {ControlKind::Button, 2, "Cancel", 82, 73, 24, 14},
            {ControlKind::ScrollBar, idEnergyScroll, "", 14, 23, 116, 9},
            {ControlKind::Static, -1, "Electron Volts", 50, 8, 47, 8},
            {ControlKind::Static, -1, "Min", 11, 13, 12, 8},
            {ControlKind::Static, -1, "Max", 117, 13, 16, 8},
            {ControlKind::Static, -1, "Ev", 56, 45, 12, 7},
            {ControlKind::Static, -1, "NM", 98, 45, 12, 7},
            {ControlKind::Static, idElectronVolts, "", 37, 44, 16, 9, Align::Centre, false, true},
            {ControlKind::Static, idNanometres, "", 74, 44, 21, 9, Align::Centre, false, true},
        }};
    return desc;
}

} // namespace resources
