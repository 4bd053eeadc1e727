#pragma once
// Drives simulation windows as a student would, with the main window's random
// source at a chosen seed, presses its buttons, and flies photons out by
// ticking the pane's timer.
#include "app/main_window.h"
#include "ui/manual_timers.h"
#include "ui/scripted_ui.h"
#include "simframe/sim_window.h"

#include <QPushButton>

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

// As a click of the button: only an enabled one acts. False for a button
// that is disabled or that the window does not have.
inline bool press(QPushButton* button)
{
    if (!button || !button->isEnabled()) return false;
    button->click();
    return true;
}
inline bool enabled(const QPushButton* button) { return button && button->isEnabled(); }

struct Flight {
    int ticks = 0;  // timer ticks until the timer stopped
    int beeps = 0;  // beeps during those ticks
};

// Ticks the pane's timer until the pane stops it.
inline Flight flyOut(const platform::Window& pane)
{
    Flight f;
    const int beepsBefore = testing_support::automation().beeps;
    while (tick(pane)) ++f.ticks;
    f.beeps = testing_support::automation().beeps - beepsBefore;
    return f;
}

} // namespace testing_support
