#include "sims/interaction/interaction_window.h"

#include "platform/message_box.h"
#include "support/formatting.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <tuple>

namespace sims {

using namespace platform;
using sims::PhotonType;
using sims::ViewScale;
using simframe::PanelText;

namespace {

// A count in the panel: blank, number, blank, at most 15 characters.
QString countText(int value) { return simframe::panelNumber(value).left(15); }

} // namespace

QString InteractionWindow::photonTypeText(PhotonType type)
{
    return type == PhotonType::Line ? tr("Line") : tr("Continuum");
}

QString InteractionWindow::viewText(ViewScale view)
{
    return view == ViewScale::LargeScale ? tr("Large Scale") : tr("Close-Up");
}

InteractionWindow::InteractionWindow(simframe::SimulationHost& host, const QString& title)
    : SimWindow(host, title)
{
    //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
    setSimName(tr("Interaction"));
    addStandardButtons();
    session_.emplace(random());
}

InteractionWindow::~InteractionWindow()
{
    destroyPane(pane_);
}

// Opens on a Large Scale pane with line photons.
void InteractionWindow::setupWindow()
{
    makePane();
}

namespace {

// Two checkable items of which one is checked, each running its own action.
std::pair<QAction*, QAction*> choiceOfTwo(QMenu& menu, const QString& first, const QString& second,
                                          std::function<void()> onFirst, std::function<void()> onSecond)
{
    auto* group = new QActionGroup(&menu);
    QAction* a = group->addAction(menu.addAction(first));
    QAction* b = group->addAction(menu.addAction(second));
    for (QAction* item : {a, b}) item->setCheckable(true);
    a->setChecked(true);
    QObject::connect(a, &QAction::triggered, &menu, std::move(onFirst));
    QObject::connect(b, &QAction::triggered, &menu, std::move(onSecond));
    return {a, b};
}

} // namespace

// The view and the photon type, each greyed while a run lasts.
void InteractionWindow::createSimulationMenus(QMenuBar& bar)
{
    QMenu* view = bar.addMenu(tr("&View"));
    std::tie(largeScale_, closeUp_) = choiceOfTwo(*view, tr("&Large Scale"), tr("&Close-Up"),
                                                  [this] { setView(ViewScale::LargeScale); },
                                                  [this] { setView(ViewScale::CloseUp); });
    QMenu* type = bar.addMenu(tr("&Photon Type"));
    std::tie(linePhotons_, continuumPhotons_) = choiceOfTwo(*type, tr("&Line"), tr("&Continuum"),
                                                            [this] { setPhotonType(PhotonType::Line); },
                                                            [this] { setPhotonType(PhotonType::Continuum); });
    greyWhileRunning(view);
    greyWhileRunning(type);
}

void InteractionWindow::makePane()
{
    pane_ = std::make_unique<InteractionAnimation>(*this, session_->pane());
    pane_->create();
}

// Every tick of the window's timer tries a Step.
void InteractionWindow::onTimer(int) { step(); }

// Another view is another pane with new scenery; a photon in flight goes
// with the old pane, uncounted.
void InteractionWindow::setView(ViewScale view)
{
    if (view == session_->view()) return;
    (view == ViewScale::LargeScale ? largeScale_ : closeUp_)->setChecked(true);
    pane_->destroyNative();
    pane_.reset();
    session_->setView(view, random());
    makePane();
    reset();
}

// The new probability applies at once, also to a photon in flight.
void InteractionWindow::setPhotonType(PhotonType type)
{
    if (!session_->setPhotonType(type)) return;
    (type == PhotonType::Line ? linePhotons_ : continuumPhotons_)->setChecked(true);
    reset();
}

void InteractionWindow::step()
{
    const std::optional<sims::PhotonFrame> first = session_->step(random());
    if (!first) return;  // a photon still flies
    beep();
    pane_->launch(*first);
    updateValues();
}

void InteractionWindow::run()
{
    enterRunning();
    step();
    setTimer(interactionRunTimer, 100);
}

// A photon in flight finishes its flight and is counted.
void InteractionWindow::stop()
{
    enterStopped();
    killTimer(interactionRunTimer);
}

// A photon in flight flies on and is counted in the new totals when it leaves.
void InteractionWindow::reset()
{
    Dc dc = getDC();
    dc.fillRect(525, 90, simframe::simClientWidth, simframe::simClientHeight, LTGRAY_BRUSH);
    session_->reset();
    updateValues();
}

std::vector<PanelText> InteractionWindow::panelLabels() const
{
    return {simframe::panelLabel(390, 90, tr("Photon Type:"), 12),
            simframe::panelLabel(390, 110, tr("View:"), 5),
            simframe::panelLabel(390, 150, tr("Photons Sent:"), 13),
            simframe::panelLabel(390, 170, tr("Scattered:"), 13),
            simframe::panelLabel(390, 190, tr("Interactions:"), 13),
            //: The most interactions of one photon; the ditto mark repeats "Interactions" above
            simframe::panelLabel(390, 210, tr("Max    \"    :"), 13)};
}

std::vector<PanelText> InteractionWindow::panelValues() const
{
    const sims::InteractionModel& pane = session_->pane();
    using simframe::centredField;
    return {{500, 90, centredField(photonTypeText(session_->photonType()),
                                   {photonTypeText(PhotonType::Line), photonTypeText(PhotonType::Continuum)}, 0)},
            {440, 110, centredField(viewText(session_->view()),
                                    {viewText(ViewScale::LargeScale), viewText(ViewScale::CloseUp)}, 1)},
            {517, 150, countText(session_->photonsSent())},
            {517, 170, countText(pane.scatteredCount())},
            {517, 190, countText(pane.lastInteractions())},
            {517, 210, countText(pane.maxInteractions())}};
}

std::vector<results::ResultsSection> InteractionWindow::resultSections() const
{
    const sims::InteractionModel& pane = session_->pane();
    return {{parametersHeading(),
             {{tr("Photon Type").toStdString(), photonTypeText(session_->photonType()).toStdString()},
              {tr("View").toStdString(), viewText(session_->view()).toStdString()}}},
            {countsHeading(),
             {{tr("Photons Sent").toStdString(), support::formatInteger(session_->photonsSent())},
              {tr("Scattered").toStdString(), support::formatInteger(pane.scatteredCount())},
              {tr("Interactions").toStdString(), support::formatInteger(pane.lastInteractions())},
              {tr("Max Interactions").toStdString(), support::formatInteger(pane.maxInteractions())}}}};
}

} // namespace sims
