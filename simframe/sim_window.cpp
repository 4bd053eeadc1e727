#include "simframe/sim_window.h"

#include "platform/clipboard.h"
#include "platform/file_save.h"
#include "platform/message_box.h"
#include "platform/user_signals.h"
#include "platform/push_button.h"
#include "simframe/photon_animation.h"
#include "simframe/window_slots.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <ctime>

namespace simframe {

using namespace platform;

SimWindow::SimWindow(SimulationHost& host, const QString& title, ButtonSet buttons)
    : Window(&host.hostWindow(), title), host_(host), slotList_(host.slotList()), buttonSet_(buttons),
      buttonWidth_(buttons == ButtonSet::Photons
                       ? pushButtonWidth({tr("Step"), tr("Run"), tr("Stop"), tr("Reset")}, 70)
                       : pushButtonWidth({tr("Run Simulation"), tr("Stop Simulation")}, 140)),
      runTimer_(host.timers().makeTimer(*this, [this] { runTick(); })), viewers_(host.makeHelpViewers())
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
    announcer_ = std::make_unique<RunAnnouncer>(*this);
}

SimWindow::~SimWindow()
{
    viewers_.reset();  // help viewers go with their window
    slotList_.releaseSlot(slotNumber_);
}

support::RandomSource& SimWindow::random() const { return host_.randomSource(); }

platform::TimerSource& SimWindow::timers() const { return host_.timers(); }

namespace {

constexpr int panelMargin = 10;   // right of the panel's texts
constexpr int buttonMargin = 20;  // right of its buttons
constexpr int buttonHeight = 25;

} // namespace

// Photons: Step and Run above Stop and Reset, in two columns 20 pixels apart.
// A walk: Run Simulation above Stop Simulation.
void SimWindow::createControls(QWidget& client)
{
    const auto make = [&](const QString& text, int x, int y, void (SimWindow::*action)()) {
        QPushButton* button = makePushButton(client, text, QRect(x, y, buttonWidth_, buttonHeight));
        QObject::connect(button, &QPushButton::clicked, button, [this, action] { (this->*action)(); });
        return button;
    };
    if (buttonSet_ == ButtonSet::Photons) {
        const int right = 405 + buttonWidth_ + 20;
        stepButton_ = make(tr("Step"), 405, 10, &SimWindow::step);
        runButton_ = make(tr("Run"), right, 10, &SimWindow::run);
        stopButton_ = make(tr("Stop"), 405, 45, &SimWindow::stop);
        resetButton_ = make(tr("Reset"), right, 45, &SimWindow::reset);
    } else {
        runButton_ = make(tr("Run Simulation"), 415, 10, &SimWindow::run);
        stopButton_ = make(tr("Stop Simulation"), 415, 45, &SimWindow::stop);
    }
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
    const int buttonsRight = buttonSet_ == ButtonSet::Photons ? 405 + 2 * buttonWidth_ + 20 : 415 + buttonWidth_;
    const int right = std::max({rightEdge(shownLabels()) + panelMargin, rightEdge(shownValues()) + panelMargin,
                                buttonsRight + buttonMargin, simClientWidth});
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
    dc.fillRect(panelLeft, 0, clientWidth(), simClientHeight, lightGreyBrush);
    dc.moveTo(panelLeft, 0);
    dc.lineTo(panelLeft, simClientHeight);
    drawPanelTexts(dc, shownLabels());
    paintPanelExtras(dc, true);
    drawPanelTexts(dc, shownValues());
    announcer_->valuesShown();
}

void SimWindow::updateValues()
{
    Dc dc = getDC();
    drawPanelTexts(dc, shownValues());
    paintPanelExtras(dc, false);
    accessibleTextsChanged(false);
    announcer_->valuesShown();
}

void SimWindow::eraseValues()
{
    Dc dc = getDC();
    for (const PanelText& value : shownValues())
        dc.fillRect(value.x, value.y, clientWidth(), value.y + fixedCellHeight, lightGreyBrush);
}

void SimWindow::step()
{
    if (!sendPhoton()) return;
    beep();
    updateValues();
}

void SimWindow::run()
{
    if (!startRun()) return;
    enterRunning();
    if (buttonSet_ != ButtonSet::Photons) return;  // the pane runs the walk on its own timer
    step();
    runTimer_->start(std::chrono::milliseconds(100));
}

// The tick after the last photon of a run was sent ends the run, while that photon may still fly.
void SimWindow::runTick()
{
    if (runComplete()) stop();
    else step();
}

void SimWindow::stop()
{
    runTimer_->stop();
    endRun();
    enterStopped();
}

void SimWindow::reset()
{
    eraseValues();
    resetCounts();
    updateValues();
}

namespace {

void enable(QPushButton* button, bool enabled)
{
    if (button) button->setEnabled(enabled);
}

} // namespace

void SimWindow::enterRunning()
{
    // Stop can take the focus before Run gives it up.
    enable(stopButton_, true);
    enable(stepButton_, false);
    enable(runButton_, false);
    enable(resetButton_, false);
    for (const QPointer<QMenu>& menu : parameterMenus_)
        if (menu) menu->menuAction()->setEnabled(false);
    announcer_->runStarted();
}

void SimWindow::enterStopped()
{
    enable(stepButton_, true);
    enable(runButton_, true);
    enable(resetButton_, true);
    enable(stopButton_, false);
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

// What a screen reader learns of the window: the panel's rows as text
// objects, the pane's description, and when they change.

// Each row as one text, "Photons Sent: 12", over its label and value; a
// heading alone, without its stars.
std::vector<platform::AccessibleText> SimWindow::accessibleTexts() const
{
    const int shift = labelOverrun(panelLabels());
    std::vector<platform::AccessibleText> texts;
    for (const PanelRow& row : panelRows()) {
        const int valueX = row.valueX + shift;
        const QString shown = row.value.simplified();
        if (row.label.isEmpty()) {
            const int width = static_cast<int>(row.value.size()) * platform::fixedCellWidth;
            texts.push_back({QString(shown).remove('*').simplified(), QRect(valueX, row.y, width, platform::fixedCellHeight)});
            continue;
        }
        const int left = row.labelX + shift + static_cast<int>(row.cells - row.label.size()) * platform::fixedCellWidth;
        const int right = valueX + static_cast<int>(row.value.size()) * platform::fixedCellWidth;
        texts.push_back({row.name + QStringLiteral(": ") + shown, QRect(left, row.y, right - left, platform::fixedCellHeight)});
    }
    return texts;
}

// The pane's description is spoken as the pane takes the focus, and again
// on every press while it has it.
void SimWindow::describeScene()
{
    const_cast<PhotonAnimation&>(shownPane()).speakDescription();
}

void SimWindow::onClose() { quit(); }

void SimWindow::reportStopped() const
{
    accessibleTextsChanged(true);
    shownPane().accessibleDescriptionChanged();
    shownPane().accessibleTextsChanged(true);
    announcer_->runStopped();
}

// Keeping the results: Copy puts them on the clipboard as text and picture,
// Save writes them as a comma-separated file with the picture beside it.

namespace {

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

std::vector<results::ResultsSection> SimWindow::resultSections() const
{
    results::ResultsSection parameters{tr("Parameters").toStdString(), {}};
    results::ResultsSection counts{tr("Counts").toStdString(), {}};
    for (const PanelRow& row : panelRows())
        (row.section == RowSection::Parameters ? parameters : counts).rows.push_back({row.name.toStdString(), row.plain});
    return {parameters, counts};
}

results::ResultsSheet SimWindow::results() const { return resultsAt(localNow()); }

results::ResultsSheet SimWindow::resultsAt(const std::tm& time) const
{
    return {title().toStdString(), results::timeStampText(time), resultSections()};
}

QImage SimWindow::resultsPicture() const { return shownPane().screenImage(); }

void SimWindow::copyResults()
{
    setClipboard(results::tabSeparatedText(results(), QLocale().decimalPoint().toStdString()), resultsPicture());
    announcer_->copied();
}

void SimWindow::saveResults()
{
    const std::tm now = localNow();
    const std::string sheet = results::commaSeparatedText(resultsAt(now));
    const QByteArray picture = pngBytes(resultsPicture());
    // The dialog opens in the folder of the last save, at first in the documents folder.
    std::string& folder = host_.resultsFolder();
    const std::string proposed = (folder.empty() ? documentsFolder() : folder) + "/" + results::proposedFileName(simName().toStdString(), now);
    const std::optional<std::string> chosen =
        askSaveFileName(this, tr("Save Results").toStdString(), proposed,
                        tr("Comma-separated values (*.csv)").toStdString());
    if (!chosen) return;
    const std::string path = withDefaultExtension(*chosen, "csv");
    folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    // The picture first: should the sheet then fail, the picture is taken back.
    const std::optional<FileFailure> failure = writeFilesWhole(
        {{results::pictureFileName(path), picture}, {path, QByteArray::fromStdString(sheet)}});
    if (!failure) {
        announcer_->saved(path);
        return;
    }
    // Named by the file the student chose, whichever of the two failed.
    messageBox(this,
               tr("The results could not be saved to %1:\n%2")
                   .arg(QString::fromStdString(path), QString::fromStdString(failure->reason)),
               tr("Results Not Saved"), QMessageBox::Warning);
}

} // namespace simframe
