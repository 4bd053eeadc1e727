#include "sims/emission/line_emission_window.h"

#include "support/formatting.h"

#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::PanelRow;
using simframe::RowSection;
using simframe::panelNumber;

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const QString& title)
    : LineEmissionWindow(host, title, EmissionKind::Line, sims::lineEmissionProbability, 0)
{
}

LineEmissionWindow::LineEmissionWindow(simframe::SimulationHost& host, const QString& title, EmissionKind kind,
                                       long double interactionProbability, int gasIndex)
    : SimWindow(host, title, simframe::ButtonSet::Photons), kind_(kind), session_(interactionProbability, gasIndex)
{
    const char* const names[] = {
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Emission"),
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Continuum"),
        //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
        QT_TR_NOOP("Experiment")};
    setSimName(tr(names[static_cast<int>(kind)]));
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
    stopButton()->setEnabled(false);
    pane_ = std::make_unique<EmissionAnimation>(*this, session_.pane());
    pane_->create();
}

void LineEmissionWindow::setRunCount()
{
    static const simframe::ParameterEntry runCountEntry{
        QT_TRANSLATE_NOOP("ParameterEntry", "Set # of Photons"),
        QT_TRANSLATE_NOOP("ParameterEntry", "Enter Number of Photons for \"Run\" (%1..%2)"),
        QT_TRANSLATE_NOOP("ParameterEntry", "# Entered (=%1) is Invalid or Out of Range!"),
        sims::EmissionSession::minRunCount, sims::EmissionSession::maxRunCount, 3};
    if (const auto value = simframe::askParameter(*this, runCountEntry, session_.runCount())) session_.setRunCount(*value);
    updateValues();
}

bool LineEmissionWindow::sendPhoton()
{
    const std::optional<sims::PhotonFrame> first = session_.step();
    if (!first) return false;  // a photon still flies
    pane_->launch(*first);
    return true;
}

// A Run sends its number of photons from zero counts.
bool LineEmissionWindow::startRun()
{
    reset();
    return true;
}

bool LineEmissionWindow::runComplete() const { return session_.runComplete(); }

// A photon in flight flies on; it is left out of the new counts, so that Not
// Detected never exceeds Photons Sent.
void LineEmissionWindow::resetCounts() { session_.reset(); }

std::vector<PanelRow> LineEmissionWindow::panelRows() const
{
    std::vector<PanelRow> rows = parameterRows();
    const auto count = [](int y, const QString& label, const QString& name, int value) {
        return PanelRow{RowSection::Counts, y, 406, 13, label, 525, panelNumber(value), name, support::formatInteger(value)};
    };
    rows.push_back(count(190, tr("Photons Sent:"), tr("Photons Sent"), session_.photonsSent()));
    rows.push_back(count(210, tr("Detected:"), tr("Detected"), session_.detectedCount()));
    rows.push_back(count(230, tr("Not Detected:"), tr("Not Detected"), session_.notDetectedCount()));
    return rows;
}

std::vector<PanelRow> LineEmissionWindow::parameterRows() const
{
    const int runCount = session_.runCount();
    std::vector<PanelRow> rows{{RowSection::Parameters, 90, 406, 13, tr("Run Photons:"), 525, panelNumber(runCount),
                                tr("Run Photons"), support::formatInteger(runCount)}};
    //: The photon type in the results
    const QString type = kind_ == EmissionKind::Continuum ? tr("Continuum", "photon type") : tr("Line", "photon type");
    // The photon type is the heading over the counts.
    const QString heading = kind_ == EmissionKind::Continuum ? tr("* Continuum Photons *") : tr("** Line Photons **");
    const int headingX = kind_ == EmissionKind::Continuum ? 390 : 406;
    rows.push_back({RowSection::Parameters, 170, 0, 0, {}, headingX, heading, tr("Photon Type"), type.toStdString(), true});
    return rows;
}

} // namespace sims
