#pragma once
// The photon-energy dialog and its control ids.
#include "platform/dialog.h"

namespace resources {

enum PhotonEnergyControl : int { idEnergyScroll = 101, idElectronVolts = 102, idNanometres = 103 };

const platform::DialogDesc& PHOT_ENERGY();

} // namespace resources
