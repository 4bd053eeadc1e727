#include "sims/flow/flow_window.h"

#include "simframe/panel_text.h"
#include "sims/common/layers_entry.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::idStop;
using simframe::numberField;

FlowWindow::FlowWindow(simframe::SimulationHost& host, const QString& title) : SimWindow(host, title)
{
    //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
    setSimName(tr("Flow"));
    addRunStopButtons();
}

FlowWindow::~FlowWindow()
{
    destroyPane(animation_);
}

void FlowWindow::setupWindow()
{
    enableButton(idStop, false);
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
    trailsOff_ = choice->addAction(trails->addAction(tr("&No")));
    trailsOn_ = choice->addAction(trails->addAction(tr("&Yes")));
    for (QAction* item : choice->actions()) item->setCheckable(true);
    trailsOff_->setChecked(true);
    QObject::connect(trailsOff_, &QAction::triggered, trails, [this] { setTrails(false); });
    QObject::connect(trailsOn_, &QAction::triggered, trails, [this] { setTrails(true); });
    greyWhileRunning(parameters);
}

void FlowWindow::run()
{
    counts_.reset();
    animation_->start();
    enterRunning();
}

void FlowWindow::stop()
{
    animation_->stop();
    enterStopped();
}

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
    const auto value = askParameter(layersEntry, layers_);
    if (!value || *value == layers_) return;
    layers_ = *value;
    reconfigure();
}

void FlowWindow::reconfigure()
{
    counts_.reset();
    animation_->configure(layers_, showTrails_);
    updateValues();
}

void FlowWindow::updateValues()
{
    counts_.update(animation_->walk());
    SimWindow::updateValues();
    if (animation_->finished()) stop();
}

QString FlowWindow::trailsText(bool on)
{
    //: Whether trails are shown, in the panel and the results
    return on ? tr("YES") : tr("NO");
}

std::vector<simframe::PanelText> FlowWindow::panelLabels() const
{
    return {
        simframe::panelLabel(390, 90, tr("# of Layers:"), 14),
        simframe::panelLabel(390, 110, tr("Show Trails:"), 14),
        simframe::panelLabel(390, 150, tr("Interactions:"), 13),
        simframe::panelLabel(390, 170, tr("Percent Out:"), 13),
    };
}

std::vector<simframe::PanelText> FlowWindow::panelValues() const
{
    return {
        {517, 90, numberField(layers_, 2)},
        {517, 110, simframe::wordField(trailsText(showTrails_), {trailsText(false), trailsText(true)})},
        {509, 150, numberField(counts_.interactions, 5)},
        {509, 170, numberField(counts_.percentOut, 3)},
    };
}

std::vector<results::ResultsSection> FlowWindow::resultSections() const
{
    return {{parametersHeading(),
             {{tr("# of Layers").toStdString(), support::formatInteger(layers_)},
              {tr("Show Trails").toStdString(), trailsText(showTrails_).toStdString()}}},
            {countsHeading(),
             {{tr("Interactions").toStdString(), support::formatInteger(counts_.interactions)},
              {tr("Percent Out").toStdString(), support::formatInteger(counts_.percentOut)}}}};
}

} // namespace sims
