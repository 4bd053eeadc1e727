#pragma once
// What every simulation window shares: geometry in a slot of the main window's
// cascade, the push buttons, the light grey status panel, Quit and Help.
#include "platform/window.h"
#include "support/random_source.h"

#include <memory>
#include <string>

namespace helioflux {
class WindowSlotList;
}

namespace app {
class MainWindow;
class ViewerList;
}

namespace simframe {

// Button ids and the shared menu commands.
enum : int { idStep = 11, idRun = 12, idStop = 13, idReset = 14, cmQuit = 5, cmHelp = 9 };

inline constexpr int simClientWidth = 585;
inline constexpr int simClientHeight = 385;
inline constexpr int panelLeft = 385;

class SimWindow : public platform::Window {
public:
    SimWindow(app::MainWindow& mainWindow, const std::string& title, helioflux::WindowSlotList& slotList);
    ~SimWindow() override;

    void paint(platform::Dc& dc) override;
    void onCommand(int id) override;

    virtual void paintLabels(platform::Dc& dc) = 0;
    virtual void paintValues(platform::Dc& dc) = 0;
    // Redraws the panel's values; panes call it whenever a count changed.
    virtual void updateValues();

    void paintPanelBackground(platform::Dc& dc);
    void enterRunning();
    void enterStopped();
    void showSimulationHelp(const std::string& fileName);

    const std::string& simName() const { return simName_; }
    std::int16_t slotNumber() const { return slotNumber_; }
    app::MainWindow& mainWindow() const { return mainWindow_; }
    helioflux::RandomSource& random() const;

protected:
    // The standard buttons, made by the simulation's constructor.
    void addStandardButtons();      // Step, Run, Stop, Reset
    void addRunStopButtons();       // Run Simulation, Stop Simulation
    void setSimName(std::string name) { simName_ = std::move(name); }

private:

    app::MainWindow& mainWindow_;
    helioflux::WindowSlotList& slotList_;
    std::string simName_ = "This";
    std::int16_t slotNumber_;
    std::unique_ptr<app::ViewerList> viewers_;
};

} // namespace simframe
