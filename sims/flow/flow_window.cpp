/*
 * Holds the flow simulation's parameters, the layer count and whether trails show, together with
 * its counts and its FlowAnimation pane. Menu actions change a parameter and call reconfigure,
 * which zeroes the counts and returns the pane to idle. startRun zeroes the counts and starts the
 * walk; each pane tick calls updateValues, which takes over the step and stops the window once the
 * walk has finished.
 */
#include "sims/flow/flow_window.h"

#include "simframe/panel_text.h"
#include "sims/common/layers_entry.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::numberField;

FlowWindow::FlowWindow(simframe::SimulationHost& host, const QString& title)
    : SimWindow(host, title, simframe::ButtonSet::Walk)
{
    //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
    setSimName(tr("Flow"));
}

FlowWindow::~FlowWindow()
{
    destroyPane(animation_);
}

void FlowWindow::setupWindow()
{
    // Nothing runs yet at setup, so Stop starts disabled.
    stopButton()->setEnabled(false);
    // The pane is built with the parameters as they stand, 20 layers and no trails by default.
    animation_ = std::make_unique<FlowAnimation>(*this, layers_, showTrails_);
    animation_->create();
}

void FlowWindow::createSimulationMenus(QMenuBar& bar)
{
    QMenu* parameters = bar.addMenu(tr("&Parameters"));
    QObject::connect(parameters->addAction(tr("# of &Layers...")), &QAction::triggered, parameters,
                     [this] { layersDialog(); });
    QMenu* trails = parameters->addMenu(tr("&Trails"));
    auto* choice = new QActionGroup(trails);
    // The action group makes the No and Yes items exclusive.
    trailsOff_ = choice->addAction(trails->addAction(tr("&No")));
    trailsOn_ = choice->addAction(trails->addAction(tr("&Yes")));
    for (QAction* item : choice->actions()) item->setCheckable(true);
    // Matches the initial showTrails_ value of false.
    trailsOff_->setChecked(true);
    QObject::connect(trailsOff_, &QAction::triggered, trails, [this] { setTrails(false); });
    QObject::connect(trailsOn_, &QAction::triggered, trails, [this] { setTrails(true); });
    greyWhileRunning(parameters);
}

bool FlowWindow::startRun()
{
    // Zeroed before the start, so the first step's update counts from 0.
    counts_.reset();
    animation_->start();
    return true;
}

void FlowWindow::endRun() { animation_->stop(); }

// Choosing either item starts over, the checked one too: a menu choice is a
// new start, where a dialog's Cancel is not.
void FlowWindow::setTrails(bool on)
{
    showTrails_ = on;
    (on ? trailsOn_ : trailsOff_)->setChecked(true);
    reconfigure();
}

// Cancel, or the same number again, keeps the walk and its counts.
void FlowWindow::layersDialog()
{
    const auto value = simframe::askParameter(*this, layersEntry, layers_);
    // An empty result means Cancel.
    if (!value || *value == layers_) return;
    layers_ = *value;
    reconfigure();
}

void FlowWindow::reconfigure()
{
    // The walk is idle after configure, so FlowCounts::update ignores it and the panel shows
    // zeros; since finished is false, no stop follows.
    counts_.reset();
    animation_->configure(layers_, showTrails_);
    updateValues();
}

void FlowWindow::updateValues()
{
    counts_.update(animation_->walk());
    SimWindow::updateValues();
    // Checked after the redraw, so the escaping step's counts are shown before the Stop action
    // runs.
    if (animation_->finished()) stop();
}

QString FlowWindow::trailsText(bool on)
{
    //: Whether trails are shown, in the panel and the results
    return on ? tr("YES") : tr("NO");
}

std::vector<simframe::PanelRow> FlowWindow::panelRows() const
{
    using simframe::RowSection;
    using support::formatInteger;
    // Each row pairs a panel label and a field with a name and a plain-text value for the results;
    // the trails field allows only the words NO and YES.
    return {
        {RowSection::Parameters, 90, 390, 14, tr("# of Layers:"), 517, numberField(layers_, 2), tr("# of Layers"),
         formatInteger(layers_)},
        {RowSection::Parameters, 110, 390, 14, tr("Show Trails:"), 517,
         simframe::wordField(trailsText(showTrails_), {trailsText(false), trailsText(true)}), tr("Show Trails"),
         trailsText(showTrails_).toStdString()},
        {RowSection::Counts, 150, 390, 13, tr("Interactions:"), 509, numberField(counts_.interactions, 5),
         tr("Interactions"), formatInteger(counts_.interactions)},
        {RowSection::Counts, 170, 390, 13, tr("Percent Out:"), 509, numberField(counts_.percentOut, 3), tr("Percent Out"),
         formatInteger(counts_.percentOut)},
    };
}

} // namespace sims
