#pragma once
// What a screen reader hears of a simulation window away from the focus:
// the counts at Stop and at the end of a run, and whenever the count key is
// pressed; what the picture shows a moment into a run; a word after a
// parameter changed and after the results were copied or saved. One thing
// at a time: a newer text replaces one still waiting, and nothing is said
// of the counts while they change.
#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace simframe {

class SimWindow;

// The key that has the counts spoken; free in every window.
inline constexpr int countsKey = Qt::Key_F3;

class RunAnnouncer {
    Q_DECLARE_TR_FUNCTIONS(RunAnnouncer)

public:
    // Gives the window its count key.
    explicit RunAnnouncer(SimWindow& window);

    void runStarted();
    // At Stop and at the end of a run; said once however often it is called,
    // when the run's last photon has landed, so that the counts are final.
    void runStopped();
    // After the panel's values were redrawn: names the parameters that changed.
    void valuesShown();
    void copied();
    void saved(const std::string& path);

    // The counts as the results give them: "Photons Sent 15, Detected 3, Not Detected 12".
    QString counts() const;

private:
    // Has `text` made and said after `delay` ms, when the focus has settled.
    void say(std::function<QString()> text, int delay);
    std::vector<std::string> parameters() const;

    SimWindow& window_;
    void sayStopped();

    bool running_ = false;
    bool stoppedUntold_ = false;  // stopped while a photon still flies
    std::vector<std::string> parameters_;  // as last shown
    std::function<QString()> pending_;
    QTimer timer_;
};

} // namespace simframe
