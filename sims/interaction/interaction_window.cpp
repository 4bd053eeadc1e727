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
std::string countText(int value) { return simframe::panelNumber(value).substr(0, 15); }

std::string photonTypeText(PhotonType type) { return type == PhotonType::Line ? "  Line   " : "Continuum"; }
std::string viewText(ViewScale view) { return view == ViewScale::LargeScale ? " Large Scale " : "  Close-Up   "; }

} // namespace

InteractionWindow::InteractionWindow(simframe::SimulationHost& host, const std::string& title)
    : SimWindow(host, title)
{
    setSimName("Interaction");
    addStandardButtons();
}

InteractionWindow::~InteractionWindow()
{
    destroyPane(pane_);
}

// Opens on a Large Scale pane with line photons.
void InteractionWindow::setupWindow()
{
    session_.emplace(random());
    makePane();
}

namespace {

// Two checkable items of which one is checked, each running its own action.
std::pair<QAction*, QAction*> choiceOfTwo(QMenu& menu, const char* first, const char* second,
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
    QMenu* view = bar.addMenu("&View");
    std::tie(largeScale_, closeUp_) = choiceOfTwo(*view, "&Large Scale", "&Close-Up",
                                                  [this] { setView(ViewScale::LargeScale); },
                                                  [this] { setView(ViewScale::CloseUp); });
    QMenu* type = bar.addMenu("&Photon Type");
    std::tie(linePhotons_, continuumPhotons_) = choiceOfTwo(*type, "&Line", "&Continuum",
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
    return {{390, 90, "Photon Type:", true},   {390, 110, "View:", true},
            {390, 150, "Photons Sent:", true}, {390, 170, "   Scattered:", true},
            {390, 190, "Interactions:", true}, {390, 210, "Max    \"    :", true}};
}

std::vector<PanelText> InteractionWindow::panelValues() const
{
    const sims::InteractionModel& pane = session_->pane();
    return {{500, 90, photonTypeText(session_->photonType())},
            {440, 110, viewText(session_->view())},
            {517, 150, countText(session_->photonsSent())},
            {517, 170, countText(pane.scatteredCount())},
            {517, 190, countText(pane.lastInteractions())},
            {517, 210, countText(pane.maxInteractions())}};
}

std::vector<results::ResultsSection> InteractionWindow::resultSections() const
{
    const sims::InteractionModel& pane = session_->pane();
    return {{"Parameters",
             {{"Photon Type", results::withoutBlanks(photonTypeText(session_->photonType()))},
              {"View", results::withoutBlanks(viewText(session_->view()))}}},
            {"Counts",
             {{"Photons Sent", support::formatInteger(session_->photonsSent())},
              {"Scattered", support::formatInteger(pane.scatteredCount())},
              {"Interactions", support::formatInteger(pane.lastInteractions())},
              {"Max Interactions", support::formatInteger(pane.maxInteractions())}}}};
}

} // namespace sims
