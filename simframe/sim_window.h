#pragma once
// What every simulation window shares: geometry in a slot of the main window's
// cascade, the push buttons, the light grey status panel, Quit and Help.
#include "platform/timers.h"
#include "platform/window.h"
#include "simframe/panel_row.h"
#include "simframe/panel_text.h"
#include "simframe/parameter_entry.h"
#include "simframe/run_announcer.h"
#include "simframe/simulation_host.h"
#include "support/pane_geometry.h"
#include "results/results_sheet.h"
#include "support/random_source.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;


namespace support {
class WindowSlotList;
}

namespace simframe {

// The push buttons a window has: Step, Run, Stop and Reset for photons sent
// one at a time, or Run Simulation and Stop Simulation for a walk or pulse.
enum class ButtonSet { Photons, Walk };

inline constexpr int simClientWidth = 585;
inline constexpr int simClientHeight = support::paneSize;
inline constexpr int panelLeft = support::paneSize;
// The key that has the pane's description spoken; free in every window.
inline constexpr int describeKey = Qt::Key_F2;

class PhotonAnimation;

class SimWindow : public platform::Window {
    Q_DECLARE_TR_FUNCTIONS(SimWindow)

public:
    SimWindow(SimulationHost& host, const QString& title, ButtonSet buttons);
    ~SimWindow() override;

    void paint(platform::Dc& dc) override;
    // The simulation's own menus, then Quit and Help.
    void createMenus(QMenuBar& bar) final;

    // The panel as data: its rows as they are now, top to bottom, and any
    // captions besides them. The window paints both on the light grey panel;
    // a value covers the one drawn before it in the same place.
    virtual std::vector<PanelRow> panelRows() const = 0;
    virtual std::vector<PanelText> panelCaptions() const { return {}; }
    // The rows' labels with the captions, and the rows' values.
    std::vector<PanelText> panelLabels() const;
    std::vector<PanelText> panelValues() const;
    // Both as drawn: the labels right-aligned in their column, which widens
    // for the longest label, and the values moved right as far.
    std::vector<PanelText> shownLabels() const;
    std::vector<PanelText> shownValues() const;
    // Redraws the panel's values; panes call it whenever a count changed.
    virtual void updateValues();

    // For a screen reader: each panel value with its label ("Photons Sent:
    // 12"), and what the pane shows in a sentence or two with the panel's
    // numbers, which the description key (F2) has spoken.
    std::vector<platform::AccessibleText> accessibleTexts() const override;
    virtual QString sceneDescription() const = 0;
    void describeScene();
    // The frame's close button and Alt+F4 ask as Quit does.
    void onClose() override;

    // The results at this moment: title, local time and the window's sections.
    results::ResultsSheet results() const;
    // The parameters and counts as the panel shows them; a window may add a table of its own.
    virtual std::vector<results::ResultsSection> resultSections() const;
    // The picture kept with the results: the pane as shown.
    virtual QImage resultsPicture() const;
    virtual const PhotonAnimation& shownPane() const = 0;

    // The buttons, once the native window exists; none where the window has no such button.
    QPushButton* stepButton() const { return stepButton_; }
    QPushButton* runButton() const { return runButton_; }
    QPushButton* stopButton() const { return stopButton_; }
    QPushButton* resetButton() const { return resetButton_; }

    // While a run lasts the menus that change parameters are greyed, and only Stop can be pressed.
    void enterRunning();
    void enterStopped();
    void showSimulationHelp(const std::string& fileName);
    // Asks whether the student has finished, and closes the window on Yes.
    void quit();

    // The short name the window's questions and file names use ("Flow").
    const QString& simName() const { return simName_; }
    support::RandomSource& random() const;
    // Where this window's and its pane's timers come from.
    platform::TimerSource& timers() const;

protected:
    // What a panel draws besides its texts (the diffusion graph): all of it
    // at a paint, and what changed when the values are redrawn.
    virtual void paintPanelExtras(platform::Dc& dc, bool whole) { (void)dc, (void)whole; }
    void setSimName(const QString& name) { simName_ = name; }
    // Blanks each row's value field to the panel's right edge, for values
    // that are about to become shorter.
    void eraseValues();
    // The simulation's menus before Quit and Help; those it names as
    // parameter menus are greyed while a run lasts.
    virtual void createSimulationMenus(QMenuBar& bar) = 0;
    void greyWhileRunning(QMenu* menu);
    // Destroys a pane: its native window first, then the object.
    template <class Pane>
    static void destroyPane(std::unique_ptr<Pane>& pane)
    {
        if (pane) pane->destroyNative();
        pane.reset();
    }
    // The buttons' actions, the same in every window. Step sends one photon
    // unless one still flies. Run starts a run; with photons, it sends one
    // now and another at every tick of the window's 100 ms timer once the one
    // before has left, until the run is complete. Stop ends a run (a photon in
    // flight flies on); Reset blanks the values and zeroes the counts.
    void step();
    void run();
    void stop();
    void reset();
    // What they do in each simulation.
    // A photon sent, and shown leaving; false while the one before still flies.
    virtual bool sendPhoton() { return false; }
    // Whether a run of photons has sent all it was to send.
    virtual bool runComplete() const { return false; }
    // Before a run: false when it cannot start.
    virtual bool startRun() { return true; }
    // At the end of a run.
    virtual void endRun() {}
    virtual void resetCounts() {}

private:
    // Widens the window where a translated label or button needs more room.
    void prepareCreate() override;
    void createControls(QWidget& client) override;
    void runTick();
    // Both take the results of the moment the key is pressed; a run goes on.
    void copyResults();
    void saveResults();
    results::ResultsSheet resultsAt(const std::tm& time) const;
    // At Stop and at a run's end: the panel's values and the pane's description, told to the bus at once.
    void reportStopped() const;

    SimulationHost& host_;
    support::WindowSlotList& slotList_;
    QString simName_;
    std::int16_t slotNumber_;
    std::vector<QPointer<QMenu>> parameterMenus_;
    ButtonSet buttonSet_;
    int buttonWidth_;  // each button's, at least its usual width
    QPointer<QPushButton> stepButton_, runButton_, stopButton_, resetButton_;
    std::unique_ptr<platform::Timer> runTimer_;
    std::unique_ptr<HelpViewers> viewers_;
    std::unique_ptr<RunAnnouncer> announcer_;
};

} // namespace simframe
