#pragma once
// The main window: the whole state of the exercise for the run, its menu and commands.
#include "app/text_view_window.h"
#include "config/options_record.h"
#include "config/student_login.h"
#include "platform/window.h"
#include "support/random_source.h"
#include "support/window_slots.h"

#include <array>
#include <memory>

namespace simframe {
class SimWindow;
}

namespace app {

enum class TitleScreenState : std::uint8_t { Logo = 0, LabPicture = 1, Blank = 2 };

// Menu commands of the main window.
enum : int {
    cmLogIn = 1, cmQuit = 8,
    cmInteraction = 31, cmFlow = 32, cmDiffusion = 33, cmEmission = 34, cmContinuum = 35, cmExperiment = 36,
    cmCloseAll = 39,
    cmOnHelp = 90, cmGettingStarted = 92, cmUserHelp = 98, cmAbout = 99,
};

inline constexpr int simulationCount = 6;
inline constexpr int mainClientWidth = 633;
inline constexpr int mainClientHeight = 436;

class MainWindow : public platform::Window {
public:
    // Reads the options (or writes the defaults), empties the login, makes the
    // slot list and seeds the random source. `directory` holds sunopts.ini (empty: the current one).
    explicit MainWindow(std::string directory = {});
    ~MainWindow() override;

    void paint(platform::Dc& dc) override;
    void onCommand(int id) override;

    // Opens simulation `index` (0..5) or brings the open one to the top.
    void openSimulation(int index);
    // Destroys an open simulation window (its native window, then the object).
    void closeSimulation(int index);
    void closeAllSimulations();
    int indexOf(const simframe::SimWindow* window) const;

    helioflux::StudentLogin login;
    helioflux::OptionsRecord options;
    bool use256Colours = true;
    // Bits per pixel of the display the title screen is painted for; 0: the screen's own.
    int displayDepth = 0;
    std::array<std::unique_ptr<simframe::SimWindow>, simulationCount> simWindows;
    TitleScreenState titleState = TitleScreenState::Logo;
    helioflux::WindowSlotList windowSlots{5, 45, 20, 20};
    helioflux::RandomSource random;

    const std::string& directory() const { return directory_; }
    ViewerList& viewers() { return viewers_; }

private:
    void logInCommand();
    void aboutCommand();
    void closeAllCommand();
    void quitCommand();
    void showMainHelp(int command);
    void paintBlank();

    std::string directory_;
    ViewerList viewers_;
};

// Makes the window of simulation `index`; none for a simulation not built in.
std::unique_ptr<simframe::SimWindow> makeSimulation(int index, MainWindow& mainWindow);

} // namespace app
