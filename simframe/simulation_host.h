#pragma once
// What a simulation window needs of the exercise that opens it: the window
// that owns it, the random source and window slots, its help, and a way to
// close, and its timers. The main window provides it; simulations see nothing more of it.
#include <QString>

#include <memory>
#include <string>

namespace support {
class RandomSource;
class WindowSlotList;
}
namespace platform {
class TimerSource;
class Window;
}

namespace simframe {

class SimWindow;

// Help viewers opened by one window; they go when the list goes.
class HelpViewers {
public:
    virtual ~HelpViewers() = default;
    // Opens and shows a viewer owned by `owner`; false when its file cannot be opened.
    virtual bool openHelp(platform::Window& owner, const QString& title, const std::string& fileName) = 0;
};

class SimulationHost {
public:
    // The window that owns every simulation window.
    virtual platform::Window& hostWindow() = 0;
    virtual support::RandomSource& randomSource() = 0;
    virtual support::WindowSlotList& slotList() = 0;
    // The help file that the options name for this simulation.
    virtual std::string helpFileOf(const SimWindow& window) const = 0;
    virtual std::unique_ptr<HelpViewers> makeHelpViewers() = 0;
    // The folder the results were last saved to in this run; empty before the first save.
    virtual std::string& resultsFolder() = 0;
    // Where the windows' and panes' timers come from.
    virtual platform::TimerSource& timers() = 0;
    // Destroys the window, its native window first; nothing of it may be touched after.
    virtual void closeSimulation(SimWindow& window) = 0;

protected:
    ~SimulationHost() = default;
};

} // namespace simframe
