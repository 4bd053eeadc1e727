#pragma once
// Sends photons through an emission window one after another, each by a press
// of Step once the previous one has left, and records them as the batch runs do.
#include "sims/emission/line_emission_window.h"
#include "sims/emission/model/emission_run.h"
#include "ui/sim_window_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

inline std::vector<sims::EmissionPhotonRecord> stepPhotons(sims::LineEmissionWindow& w, int photons)
{
    std::vector<sims::EmissionPhotonRecord> seen;
    for (int i = 0; i < photons; ++i) {
        const int notDetected = w.session().notDetectedCount();
        EXPECT_TRUE(press(w.stepButton()));
        const Flight flight = flyOut(w.pane());
        const sims::EmissionPhoton& p = *w.session().pane().photon();
        // Beeps: one for each interaction and one at the end.
        seen.push_back({flight.ticks, flight.beeps - 1, w.session().notDetectedCount() == notDetected, p.x(), p.y()});
    }
    return seen;
}

} // namespace testing_support
