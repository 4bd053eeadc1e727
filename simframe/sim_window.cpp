#include "simframe/sim_window.h"

#include "platform/message_box.h"
#include "simframe/window_slots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace simframe {

using namespace platform;

SimWindow::SimWindow(SimulationHost& host, const QString& title)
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

namespace {

// The width a push button needs for its text, at least its usual width.
int buttonWidth(const QStringList& texts, int usual)
{
    const QFontMetrics metrics(QApplication::font("QPushButton"));
    int width = usual;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 16);
    return width;
}

constexpr int panelMargin = 10;   // right of the panel's texts
constexpr int buttonMargin = 20;  // right of its buttons

} // namespace

void SimWindow::addStandardButtons()
{
    const int width = buttonWidth({tr("Step"), tr("Run"), tr("Stop"), tr("Reset")}, 70);
    const int right = 405 + width + 20;
    addButton(idStep, tr("Step"), 405, 10, width, 25, [this] { step(); });
    addButton(idRun, tr("Run"), right, 10, width, 25, [this] { run(); });
    addButton(idStop, tr("Stop"), 405, 45, width, 25, [this] { stop(); });
    addButton(idReset, tr("Reset"), right, 45, width, 25, [this] { reset(); });
}

void SimWindow::addRunStopButtons()
{
    const int width = buttonWidth({tr("Run Simulation"), tr("Stop Simulation")}, 140);
    addButton(idRun, tr("Run Simulation"), 415, 10, width, 25, [this] { run(); });
    addButton(idStop, tr("Stop Simulation"), 415, 45, width, 25, [this] { stop(); });
}

std::vector<PanelText> SimWindow::panelLabels() const
{
    std::vector<PanelText> labels = rowLabels(panelRows());
    for (PanelText& caption : panelCaptions()) labels.push_back(std::move(caption));
    return labels;
}

std::vector<PanelText> SimWindow::panelValues() const { return rowValues(panelRows()); }

std::vector<PanelText> SimWindow::shownLabels() const
{
    const std::vector<PanelText> labels = panelLabels();
    return placedTexts(labels, labelOverrun(labels), false);
}

std::vector<PanelText> SimWindow::shownValues() const
{
    return placedTexts(panelValues(), labelOverrun(panelLabels()), true);
}

void SimWindow::prepareCreate()
{
    // The panel is as wide as its longest text or button needs; in English,
    // and in any language whose texts fit, it keeps its usual width.
    const int right = std::max({rightEdge(shownLabels()) + panelMargin, rightEdge(shownValues()) + panelMargin,
                                buttonsRight() + buttonMargin, simClientWidth});
    setPlacement(x(), y(), right, simClientHeight);
}

void SimWindow::createMenus(QMenuBar& bar)
{
    createSimulationMenus(bar);
    QObject::connect(bar.addAction(tr("&Quit")), &QAction::triggered, &bar, [this] { quit(); });
    QObject::connect(bar.addAction(tr("&Help")), &QAction::triggered, &bar,
                     [this] { showSimulationHelp(host_.helpFileOf(*this)); });
}

void SimWindow::greyWhileRunning(QMenu* menu) { parameterMenus_.emplace_back(menu); }

void SimWindow::paint(Dc& dc)
{
    dc.fillRect(panelLeft, 0, clientWidth(), simClientHeight, LTGRAY_BRUSH);
    dc.moveTo(panelLeft, 0);
    dc.lineTo(panelLeft, simClientHeight);
    drawPanelTexts(dc, shownLabels());
    paintPanelExtras(dc, true);
    drawPanelTexts(dc, shownValues());
}

void SimWindow::updateValues()
{
    Dc dc = getDC();
    drawPanelTexts(dc, shownValues());
    paintPanelExtras(dc, false);
    accessibleTextsChanged(false);
}

void SimWindow::eraseValues()
{
    Dc dc = getDC();
    for (const PanelText& value : shownValues())
        dc.fillRect(value.x, value.y, clientWidth(), value.y + fixedCellHeight, LTGRAY_BRUSH);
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
    if (!fileName.empty() && viewers_->openHelp(*this, tr("Help for Simulation"), fileName)) return;
    messageBox(this, tr("No Help Available for this Simulation"), tr("No Help!"), QMessageBox::Warning);
}

void SimWindow::quit()
{
    //: %1 is the simulation's short name, as in "Finished With Flow Simulation?"
    const QString question = tr("Finished With %1 Simulation?").arg(simName_);
    if (messageBox(this, question, tr("** Quit Simulation? **"), QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // The host destroys this window; nothing of it may be touched after.
    host_.closeSimulation(*this);
}

} // namespace simframe
