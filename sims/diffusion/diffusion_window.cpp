/*
 * Runs the diffusion simulation's window, which owns the pane and the tally and builds the
 * Parameters menu. A run prepares the tally for the layer and photon counts, zeroes the counts,
 * reconfigures the pane and starts the pulse. Each pane tick calls updateValues, which copies the
 * pulse's counts into the tally. Once the pulse has finished, updateValues stores the curve's
 * closing zero and stops the run. The results gain a section of escapes per interval.
 */
#include "sims/diffusion/diffusion_window.h"

#include "sims/diffusion/diffusion_results.h"
#include "sims/diffusion/escape_graph_table.h"
#include "simframe/parameter_entry.h"
#include "sims/common/layers_entry.h"
#include "support/formatting.h"

#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using sims::DiffusionPulse;

using simframe::ParameterEntry;

namespace {

// The dialog's range is the pulse's own limits, minPhotons to maxPhotons.
const ParameterEntry photonsEntry{QT_TRANSLATE_NOOP("ParameterEntry", "Set # of Photons"),
                                  QT_TRANSLATE_NOOP("ParameterEntry", "Enter Number of Photons for Pulse (%1 ... %2)"),
                                  QT_TRANSLATE_NOOP("ParameterEntry", "# of Photons (=%1) is Invalid or Out of Range!"),
                                  DiffusionPulse::minPhotons, DiffusionPulse::maxPhotons, 5};

} // namespace

DiffusionWindow::DiffusionWindow(simframe::SimulationHost& host, const QString& title,
                                 sims::PhotonArrayAllocator allocate)
    : SimWindow(host, title, simframe::ButtonSet::Walk), allocate_(std::move(allocate))
{
    //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
    setSimName(tr("Diffusion"));
}

DiffusionWindow::~DiffusionWindow()
{
    // The pane is handed to destroyPane rather than left to the unique_ptr's own destructor.
    destroyPane(animation_);
}

void DiffusionWindow::setupWindow()
{
    // Stop stays disabled until a run starts.
    stopButton()->setEnabled(false);
    graphNeedsFullRedraw_ = true;
    // The pane receives a copy of the allocator, so each later configure draws its arrays from the
    // same source.
    animation_ = std::make_unique<DiffusionAnimation>(*this, layers_, pulsePhotons_, allocate_);
    animation_->create();
    new EscapeGraphTable(*this);  // owned by the client area
}

void DiffusionWindow::createSimulationMenus(QMenuBar& bar)
{
    QMenu* parameters = bar.addMenu(tr("&Parameters"));
    QObject::connect(parameters->addAction(tr("# of &Layers...")), &QAction::triggered, parameters,
                     [this] { changeParameter(layersEntry, layers_); });
    QObject::connect(parameters->addAction(tr("# of Pulse &Photons...")), &QAction::triggered, parameters,
                     [this] { changeParameter(photonsEntry, pulsePhotons_); });
    greyWhileRunning(parameters);
}

void DiffusionWindow::resetCounts()
{
    tally_.reset();
    closingZero_.reset();
    graphNeedsFullRedraw_ = true;
}

bool DiffusionWindow::startRun()
{
    // The tally is prepared for the current parameters before its counts are zeroed and the pane
    // is reconfigured.
    tally_.prepareRun(layers_, pulsePhotons_);  // interval length and graph scale
    resetCounts();
    animation_->configure(layers_, pulsePhotons_);
    updateValues();
    // Without its arrays the pulse cannot start: the pane has said so, and the
    // window stays ready for other parameters and another Run.
    return animation_->start();
}

void DiffusionWindow::endRun() { animation_->stop(); }

// Cancel, or the same number again, keeps the pulse, its counts and its graph.
void DiffusionWindow::changeParameter(const simframe::ParameterEntry& entry, int& parameter)
{
    const auto value = simframe::askParameter(*this, entry, parameter);
    if (!value || *value == parameter) return;
    parameter = *value;
    reconfigure();
}

void DiffusionWindow::reconfigure()
{
    resetCounts();
    // Unlike startRun, this does not prepare the tally; the next Run does that.
    animation_->configure(layers_, pulsePhotons_);
    updateValues();
}

std::vector<results::ResultsSection> DiffusionWindow::resultSections() const
{
    std::vector<results::ResultsSection> sections = SimWindow::resultSections();
    // The interval table comes after the base class's sections.
    sections.push_back(results::intervalSection(tally_));
    return sections;
}

void DiffusionWindow::updateValues()
{
    const DiffusionPulse& pulse = animation_->pulse();
    // Only a running pulse writes to the tally, so a refresh while idle keeps the last recorded
    // counts.
    if (pulse.running()) tally_.record(pulse.tickCount(), pulse.escapedCount(), pulse.finished());
    SimWindow::updateValues();
    if (!pulse.finished()) return;
    // When closePulse stores a zero, its interval becomes closingZero_ so that curveEnd draws
    // through it, and the values are refreshed once more to show it.
    if (const auto zero = tally_.closePulse()) {
        closingZero_ = zero->interval;
        SimWindow::updateValues();
    }
    // A finished pulse always ends the run here, whether or not a zero was stored.
    stop();
}

} // namespace sims
