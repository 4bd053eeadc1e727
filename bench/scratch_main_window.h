#pragma once
// A main window whose options file lives in a scratch directory, for
// benchmarks that drive simulation windows.
#include "app/main_window.h"
#include "ui/menu_driver.h"
#include "ui/manual_timers.h"
#include "ui/scripted_ui.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchMainWindow {
public:
    // Its simulations' timers tick when a benchmark ticks them, or with `timers` on the clock.
    explicit ScratchMainWindow(std::uint32_t seed,
                               platform::TimerSource& timers = testing_support::manualTimers())
        : main_(directory_, app::Preset{}, timers)
    {
        main_.create();
        main_.random.setSeed(seed);
    }
    ~ScratchMainWindow()
    {
        main_.closeAllSimulations();
        std::filesystem::remove_all(directory_);
    }
    ScratchMainWindow(const ScratchMainWindow&) = delete;
    ScratchMainWindow& operator=(const ScratchMainWindow&) = delete;

    // Opens the simulation with this key and returns its window.
    template <class Sim>
    Sim& open(std::string_view key)
    {
        main_.openSimulation(key);
        return static_cast<Sim&>(*main_.simulation(key));
    }

    // Sets a numeric parameter through its input dialog.
    static void enter(platform::Window& window, const MenuPath& item, const std::string& text)
    {
        testing_support::automation().inputAnswers.push_back({true, text});
        choose(window, item);
    }

private:
    static std::string makeDirectory()
    {
        char pattern[] = "/tmp/helioflux-bench-XXXXXX";
        return mkdtemp(pattern);
    }
    std::string directory_ = makeDirectory();
    app::MainWindow main_;
};
