#pragma once
// What the exercise knows of one simulation: its descriptor. Each simulation
// defines its own in its folder (sims/<name>/<name>_simulation.cpp), and
// sims/simulations.cpp lists them, one line each.
#include "config/options_record.h"
#include "simframe/sim_window.h"

#include <QString>

#include <memory>
#include <string>

namespace sims {

struct Simulation {
    // The submenu, menu text and title are English texts marked with
    // QT_TRANSLATE_NOOP in the context "Simulations", translated at use.
    const char* key;       // how tests, scripts and the batch tool's users name it
    const char* submenu;   // the pop-up of the Simulation menu that holds its item, or null
    const char* menuText;  // its item, with the '&' of its key
    const char* title;     // its window's caption
    std::unique_ptr<simframe::SimWindow> (*make)(simframe::SimulationHost& host, const QString& title);
    const char* batchCommand;  // how helioflux-sim runs its model without a window, or null
    // Its help text's file name. A simulation that has a field in the options
    // record (config/simulation_help.h) reads the field instead, whose default
    // is this name; one without a field always opens this name, found as
    // every help text is: in the lab folder or the installed data folder, in
    // the language's folder first.
    const char* helpFile;
};

// The help file that the simulation opens under these options: its field's
// text, empty for no help, or else its descriptor's name.
std::string helpFileOf(const Simulation& simulation, const config::OptionsRecord& options);

// The window factory of a descriptor.
template <class Window>
std::unique_ptr<simframe::SimWindow> makeWindow(simframe::SimulationHost& host, const QString& title)
{
    return std::make_unique<Window>(host, title);
}

} // namespace sims
