#include "sims/emission/line_emission_window.h"

#include "platform/message_box.h"
#include "support/formatting.h"

#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::PanelText;
using simframe::panelNumber;

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const QString& title)
    : LineEmissionWindow(host, title, EmissionKind::Line, sims::lineEmissionProbability, 0)
{
}

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const QString& title, EmissionKind kind,
                                       long double interactionProbability, int gasIndex)
    : SimWindow(host, title), kind_(kind), session_(interactionProbability, gasIndex)
{
    const char* const names[] = {
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Emission"),
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Continuum"),
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Experiment")};
    setSimName(tr(names[static_cast<int>(kind)]));
    addStandardButtons();
}

void LineEmissionWindow::createSimulationMenus(QMenuBar& bar)
{
    QMenu* parameters = bar.addMenu(tr("&Parameters"));
    addParameterItems(*parameters);
    greyWhileRunning(parameters);
}

void LineEmissionWindow::addParameterItems(QMenu& parameters) { addRunCountItem(parameters); }

void LineEmissionWindow::addRunCountItem(QMenu& parameters)
{
    QObject::connect(parameters.addAction(tr("# of &Photons (for \"Run\")...")), &QAction::triggered, &parameters,
                     [this] { setRunCount(); });
}

LineEmissionWindow::~LineEmissionWindow()
{
    destroyPane(pane_);
}

void LineEmissionWindow::setupWindow()
{
    enableButton(simframe::idStop, false);
    pane_ = std::make_unique<EmissionAnimation>(*this, session_.pane());
    pane_->create();
}

void LineEmissionWindow::onTimer(int id)
{
    if (id == emissionRunTimer) runTick();
}

void LineEmissionWindow::setRunCount()
{
    static const simframe::ParameterEntry runCountEntry{
        QT_TRANSLATE_NOOP("ParameterEntry", "Set # of Photons"),
        QT_TRANSLATE_NOOP("ParameterEntry", "Enter Number of Photons for \"Run\" (%1..%2)"),
        QT_TRANSLATE_NOOP("ParameterEntry", "# Entered (=%1) is Invalid or Out of Range!"),
        sims::EmissionSession::minRunCount, sims::EmissionSession::maxRunCount, 3};
    if (const auto value = askParameter(runCountEntry, session_.runCount())) session_.setRunCount(*value);
    updateValues();
}

void LineEmissionWindow::step()
{
    const std::optional<sims::PhotonFrame> first = session_.step();
    if (!first) return;  // a photon still flies
    beep();
    pane_->launch(*first);
    updateValues();
}

void LineEmissionWindow::run()
{
    enterRunning();
    reset();
    step();
    setTimer(emissionRunTimer, 100);
}

// Sends the next photon once the previous one has left; the tick after the
// last one was sent ends the Run, while that photon may still fly.
void LineEmissionWindow::runTick()
{
    if (session_.runComplete()) stop();
    else step();
}

void LineEmissionWindow::stop()
{
    enterStopped();
    killTimer(emissionRunTimer);
}

// A photon in flight flies on; it is left out of the new counts, so that Not
// Detected never exceeds Photons Sent.
void LineEmissionWindow::reset()
{
    Dc dc = getDC();
    dc.fillRect(525 + simframe::labelOverrun(panelLabels()), 90, clientWidth(), simframe::simClientHeight, LTGRAY_BRUSH);
    session_.reset();
    updateValues();
}

std::vector<PanelText> LineEmissionWindow::panelLabels() const
{
    return {simframe::panelLabel(406, 90, tr("Run Photons:"), 13),
            simframe::panelLabel(406, 190, tr("Photons Sent:"), 13),
            simframe::panelLabel(406, 210, tr("Detected:"), 13),
            simframe::panelLabel(406, 230, tr("Not Detected:"), 13)};
}

std::vector<PanelText> LineEmissionWindow::panelValues() const
{
    std::vector<PanelText> values{{525, 90, panelNumber(session_.runCount())}};
    if (kind_ == EmissionKind::Line) values.push_back({406, 170, tr("** Line Photons **"), false, true});
    if (kind_ == EmissionKind::Continuum) values.push_back({390, 170, tr("* Continuum Photons *"), false, true});
    values.push_back({525, 190, panelNumber(session_.photonsSent())});
    values.push_back({525, 210, panelNumber(session_.detectedCount())});
    values.push_back({525, 230, panelNumber(session_.notDetectedCount())});
    return values;
}

std::vector<results::ResultRow> LineEmissionWindow::resultParameters() const
{
    //: The photon type in the results
    const QString type = kind_ == EmissionKind::Continuum ? tr("Continuum", "photon type") : tr("Line", "photon type");
    return {{tr("Photon Type").toStdString(), type.toStdString()},
            {tr("Run Photons").toStdString(), support::formatInteger(session_.runCount())}};
}

std::vector<results::ResultsSection> LineEmissionWindow::resultSections() const
{
    return {{parametersHeading(), resultParameters()},
            {countsHeading(),
             {{tr("Photons Sent").toStdString(), support::formatInteger(session_.photonsSent())},
              {tr("Detected").toStdString(), support::formatInteger(session_.detectedCount())},
              {tr("Not Detected").toStdString(), support::formatInteger(session_.notDetectedCount())}}}};
}

} // namespace sims
