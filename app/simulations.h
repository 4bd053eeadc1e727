#pragma once
// The exercise's six simulations, one entry each: all that the main window,
// its menu and the options need to know of one. Adding a simulation means an
// entry here, its own folder under sims/, and its sources in the build.
#include "config/options_record.h"
#include "simframe/sim_window.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Simulation {
    // The submenu, menu text and title are the English texts, to be translated
    // at use in the context "Simulations".
    const char* key;      // how tests, scripts and the batch tool's users name it
    const char* submenu;  // the pop-up of the Simulation menu that holds its item, or none
    const char* menuText;
    const char* title;  // its window's caption
    std::unique_ptr<simframe::SimWindow> (*make)(simframe::SimulationHost& host, const QString& title);
    const char* batchCommand;  // how helioflux-sim runs its model without a window
};

inline constexpr int simulationCount = 6;
// In the order of the main window's simulation references.
extern const std::array<Simulation, simulationCount> simulations;

// The place of the simulation with this key in `simulations`; -1 for none.
int simulationIndex(std::string_view key);


} // namespace app
