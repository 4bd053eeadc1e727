#include "simframe/sim_window.h"

#include "platform/message_box.h"
#include "simframe/window_slots.h"

#include <QMenu>
#include <QMenuBar>

namespace simframe {

using namespace platform;

SimWindow::SimWindow(SimulationHost& host, const std::string& title)
    : Window(&host.hostWindow(), title), host_(host), slotList_(host.slotList()), viewers_(host.makeHelpViewers())
{
    const support::WindowSlot slot = slotList_.acquireSlot();
    slotNumber_ = slot.number;
    WindowStyle style;
    style.minimizeBox = true;
    // Alt+F4 asks as Quit does; the window manager passes it on only to a window with a close button.
    style.closeBox = true;
    setStyle(style);
    setPlacement(slot.x, slot.y, simClientWidth, simClientHeight);
    addAccelerator(QKeySequence::Copy, [this] { copyResults(); });
    addAccelerator(QKeySequence::Save, [this] { saveResults(); });
    addKey(describeKey, [this] { describeScene(); });
}

SimWindow::~SimWindow()
{
    viewers_.reset();  // help viewers go with their window
    slotList_.releaseSlot(slotNumber_);
}

support::RandomSource& SimWindow::random() const { return host_.randomSource(); }

void SimWindow::addStandardButtons()
{
    addButton(idStep, "Step", 405, 10, 70, 25, [this] { step(); });
    addButton(idRun, "Run", 495, 10, 70, 25, [this] { run(); });
    addButton(idStop, "Stop", 405, 45, 70, 25, [this] { stop(); });
    addButton(idReset, "Reset", 495, 45, 70, 25, [this] { reset(); });
}

void SimWindow::addRunStopButtons()
{
    addButton(idRun, "Run Simulation", 415, 10, 140, 25, [this] { run(); });
    addButton(idStop, "Stop Simulation", 415, 45, 140, 25, [this] { stop(); });
}

void SimWindow::createMenus(QMenuBar& bar)
{
    createSimulationMenus(bar);
    QObject::connect(bar.addAction("&Quit"), &QAction::triggered, &bar, [this] { quit(); });
    QObject::connect(bar.addAction("&Help"), &QAction::triggered, &bar,
                     [this] { showSimulationHelp(host_.helpFileOf(*this)); });
}

void SimWindow::greyWhileRunning(QMenu* menu) { parameterMenus_.emplace_back(menu); }

void SimWindow::paint(Dc& dc)
{
    dc.fillRect(panelLeft, 0, simClientWidth, simClientHeight, LTGRAY_BRUSH);
    dc.moveTo(panelLeft, 0);
    dc.lineTo(panelLeft, simClientHeight);
    drawPanelTexts(dc, panelLabels());
    paintPanelExtras(dc, true);
    drawPanelTexts(dc, panelValues());
}

void SimWindow::updateValues()
{
    Dc dc = getDC();
    drawPanelTexts(dc, panelValues());
    paintPanelExtras(dc, false);
    accessibleTextsChanged(false);
}

void SimWindow::enterRunning()
{
    enableButton(idStep, false);
    enableButton(idRun, false);
    enableButton(idReset, false);
    enableButton(idStop, true);
    for (const QPointer<QMenu>& menu : parameterMenus_)
        if (menu) menu->menuAction()->setEnabled(false);
}

void SimWindow::enterStopped()
{
    enableButton(idStep, true);
    enableButton(idRun, true);
    enableButton(idReset, true);
    enableButton(idStop, false);
    for (const QPointer<QMenu>& menu : parameterMenus_)
        if (menu) menu->menuAction()->setEnabled(true);
    reportStopped();
}

void SimWindow::showSimulationHelp(const std::string& fileName)
{
    if (!fileName.empty() && viewers_->openHelp(*this, "Help for Simulation", fileName)) return;
    messageBox(this, "No Help Available for this Simulation", "No Help!", QMessageBox::Warning);
}

void SimWindow::quit()
{
    const QString question = QString("Finished With %1 Simulation?").arg(QString::fromStdString(simName_));
    if (messageBox(this, question, "** Quit Simulation? **", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // The host destroys this window; nothing of it may be touched after.
    host_.closeSimulation(*this);
}

} // namespace simframe
