#pragma once
// Drives simulation windows as a student would, with the main window's random
// source at a chosen seed, and flies photons out by ticking the pane's timer.
#include "app/main_window.h"
#include "ui/scripted_ui.h"
#include "simframe/sim_window.h"

#include <cstdint>

namespace testing_support {

// A main window whose random source starts at `seed` when the simulation opens.
template <class SimulationWindow>
SimulationWindow& openSimulation(app::MainWindow& main, std::string_view key, std::uint32_t seed)
{
    if (!main.created()) main.create();
    main.random.setSeed(seed);
    main.openSimulation(key);
    return dynamic_cast<SimulationWindow&>(*main.simulation(key));
}

struct Flight {
    int ticks = 0;  // timer ticks until the timer stopped
    int beeps = 0;  // beeps during those ticks
};

// Ticks `timer` of `pane` until the pane stops it.
inline Flight flyOut(platform::Window& pane, int timer)
{
    Flight f;
    const int beepsBefore = testing_support::automation().beeps;
    while (pane.tickTimer(timer)) ++f.ticks;
    f.beeps = testing_support::automation().beeps - beepsBefore;
    return f;
}

} // namespace testing_support
