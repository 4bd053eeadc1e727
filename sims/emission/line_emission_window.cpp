#include "sims/emission/line_emission_window.h"

#include "platform/message_box.h"
#include "support/formatting.h"

#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::PanelText;
using simframe::panelNumber;

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const std::string& title)
    : LineEmissionWindow(host, title, EmissionKind::Line, sims::lineEmissionProbability, 0)
{
}

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const std::string& title, EmissionKind kind,
                                       long double interactionProbability, int gasIndex)
    : SimWindow(host, title), kind_(kind), session_(interactionProbability, gasIndex)
{
    setSimName(kind == EmissionKind::Line ? "Emission" : kind == EmissionKind::Continuum ? "Continuum" : "Experiment");
    addStandardButtons();
}

void LineEmissionWindow::createSimulationMenus(QMenuBar& bar)
{
    QMenu* parameters = bar.addMenu("&Parameters");
    addParameterItems(*parameters);
    greyWhileRunning(parameters);
}

void LineEmissionWindow::addParameterItems(QMenu& parameters) { addRunCountItem(parameters); }

void LineEmissionWindow::addRunCountItem(QMenu& parameters)
{
    QObject::connect(parameters.addAction("# of &Photons (for \"Run\")..."), &QAction::triggered, &parameters,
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
        "Set # of Photons", "Enter Number of Photons for \"Run\" (%1..%2)", "# Entered (=%1) is Invalid or Out of Range!",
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
    dc.fillRect(525, 90, simframe::simClientWidth, simframe::simClientHeight, LTGRAY_BRUSH);
    session_.reset();
    updateValues();
}

std::vector<PanelText> LineEmissionWindow::panelLabels() const
{
    return {{406, 90, " Run Photons:", true},
            {406, 190, "Photons Sent:", true},
            {406, 210, "    Detected:", true},
            {406, 230, "Not Detected:", true}};
}

std::vector<PanelText> LineEmissionWindow::panelValues() const
{
    std::vector<PanelText> values{{525, 90, panelNumber(session_.runCount())}};
    if (kind_ == EmissionKind::Line) values.push_back({406, 170, "** Line Photons **", false, true});
    if (kind_ == EmissionKind::Continuum) values.push_back({390, 170, "* Continuum Photons *", false, true});
    values.push_back({525, 190, panelNumber(session_.photonsSent())});
    values.push_back({525, 210, panelNumber(session_.detectedCount())});
    values.push_back({525, 230, panelNumber(session_.notDetectedCount())});
    return values;
}

std::vector<results::ResultRow> LineEmissionWindow::resultParameters() const
{
    return {{"Photon Type", kind_ == EmissionKind::Continuum ? "Continuum" : "Line"},
            {"Run Photons", support::formatInteger(session_.runCount())}};
}

std::vector<results::ResultsSection> LineEmissionWindow::resultSections() const
{
    return {{"Parameters", resultParameters()},
            {"Counts",
             {{"Photons Sent", support::formatInteger(session_.photonsSent())},
              {"Detected", support::formatInteger(session_.detectedCount())},
              {"Not Detected", support::formatInteger(session_.notDetectedCount())}}}};
}

} // namespace sims
