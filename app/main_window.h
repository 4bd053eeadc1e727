#pragma once
// The main window: the whole state of the exercise for the run, its menu and commands.
#include "app/lab_preset.h"
#include "app/text_view_window.h"
#include "config/options_record.h"
#include "config/student_login.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "support/random_source.h"
#include "simframe/window_slots.h"
#include "sims/simulations.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace simframe {
class SimWindow;
}

namespace app {

enum class TitleScreenState : std::uint8_t { Logo = 0, LabPicture = 1, Blank = 2 };

inline constexpr int mainClientWidth = 633;
inline constexpr int mainClientHeight = 436;

class MainWindow : public platform::Window, public simframe::SimulationHost {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Reads the options (or, for a folder without them, puts the preset's or
    // the defaults in place), empties the login, makes the slot list and seeds
    // the random source. `directory` holds sunopts.ini (empty: the current one);
    // the simulations' timers come from `timers`.
    explicit MainWindow(std::string directory = {}, const Preset& preset = {},
                        platform::TimerSource& timers = platform::qtTimers());
    ~MainWindow() override;

    void paint(platform::Dc& dc) override;
    // Log In, the Simulation menu from the list of simulations, Quit and Help.
    void createMenus(QMenuBar& bar) override;
    // The frame's close button and Alt+F4 ask as Quit does.
    void onClose() override { quitCommand(); }
    // For a screen reader: the title screen's picture in words.
    QString accessibleName() const override;
    QString accessibleDescription() const override;

    // Opens simulation `index` of sims::simulations() or brings the open one to the top.
    void openSimulation(int index);
    // The same for the simulation with this key.
    void openSimulation(std::string_view key) { openSimulation(sims::simulationIndex(key)); }
    // The open window of the simulation with this key, or null.
    simframe::SimWindow* simulation(std::string_view key) const
    {
        const int index = sims::simulationIndex(key);
        return index < 0 ? nullptr : simWindows[static_cast<std::size_t>(index)].get();
    }
    // Destroys an open simulation window (its native window, then the object).
    void closeSimulation(int index);
    void closeSimulation(simframe::SimWindow& window) override { closeSimulation(indexOf(&window)); }
    void closeSimulation(std::string_view key) { closeSimulation(sims::simulationIndex(key)); }
    void closeAllSimulations();
    int indexOf(const simframe::SimWindow* window) const;

    config::StudentLogin login;
    config::OptionsRecord options;
    bool use256Colours = true;
    // Bits per pixel of the display the title screen is painted for; 0: the screen's own.
    int displayDepth = 0;
    // One entry for each of sims::simulations(), in its order; null while that one is not open.
    std::vector<std::unique_ptr<simframe::SimWindow>> simWindows;
    TitleScreenState titleState = TitleScreenState::Logo;
    support::WindowSlotList windowSlots{5, 45, 20, 20};
    support::RandomSource random;

    const std::string& directory() const { return directory_; }
    ViewerList& viewers() { return viewers_; }

    // What the simulation windows see of the exercise.
    platform::Window& hostWindow() override { return *this; }
    support::RandomSource& randomSource() override { return random; }
    support::WindowSlotList& slotList() override { return windowSlots; }
    std::string helpFileOf(const simframe::SimWindow& window) const override;
    std::unique_ptr<simframe::HelpViewers> makeHelpViewers() override { return std::make_unique<ViewerList>(); }
    std::string& resultsFolder() override { return resultsFolder_; }
    platform::TimerSource& timers() override { return timers_; }

private:
    enum class MainHelp { OnHelp, GettingStarted, UserHelp };
    void logInCommand();
    void aboutCommand();
    void closeAllCommand();
    void quitCommand();
    void showMainHelp(MainHelp which);
    void paintBlank();

    std::string directory_;
    std::string resultsFolder_;
    platform::TimerSource& timers_;
    QPointer<QAction> logIn_;
    QPointer<QMenu> simulationMenu_;
    std::vector<QPointer<QAction>> simulationItems_;
    ViewerList viewers_;
};


} // namespace app
