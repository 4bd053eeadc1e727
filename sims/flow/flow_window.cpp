#include "sims/flow/flow_window.h"

#include "simframe/panel_text.h"
#include "sims/flow/layers_entry.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace sims {

using namespace platform;
using simframe::idStop;
using simframe::numberField;

FlowWindow::FlowWindow(simframe::SimulationHost& host, const std::string& title) : SimWindow(host, title)
{
    setSimName("Flow");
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
    QMenu* parameters = bar.addMenu("&Parameters");
    QObject::connect(parameters->addAction("# of &Layers..."), &QAction::triggered, parameters,
                     [this] { layersDialog(); });
    QMenu* trails = parameters->addMenu("&Trails");
    auto* choice = new QActionGroup(trails);
    trailsOff_ = choice->addAction(trails->addAction("&No"));
    trailsOn_ = choice->addAction(trails->addAction("&Yes"));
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

std::vector<simframe::PanelText> FlowWindow::panelLabels() const
{
    return {
        {390, 90, "  # of Layers:", true},
        {390, 110, "  Show Trails:", true},
        {390, 150, "Interactions:", true},
        {390, 170, " Percent Out:", true},
    };
}

std::vector<simframe::PanelText> FlowWindow::panelValues() const
{
    return {
        {517, 90, numberField(layers_, 2)},
        {517, 110, showTrails_ ? " YES " : " NO  "},
        {509, 150, numberField(counts_.interactions, 5)},
        {509, 170, numberField(counts_.percentOut, 3)},
    };
}

std::vector<results::ResultsSection> FlowWindow::resultSections() const
{
    return {{"Parameters",
             {{"# of Layers", support::formatInteger(layers_)}, {"Show Trails", showTrails_ ? "YES" : "NO"}}},
            {"Counts",
             {{"Interactions", support::formatInteger(counts_.interactions)},
              {"Percent Out", support::formatInteger(counts_.percentOut)}}}};
}

} // namespace sims
