#include "sims/interaction/interaction_window.h"

#include "platform/message_box.h"
#include "support/formatting.h"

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
    setMenu(std::make_unique<Menu>(resources::CU_MENU()));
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
    menu()->CheckMenuItem(cmLargeScale, MF_CHECKED);
    menu()->CheckMenuItem(cmLinePhotons, MF_CHECKED);
}

void InteractionWindow::makePane()
{
    pane_ = std::make_unique<InteractionAnimation>(*this, session_->pane());
    pane_->create();
}

void InteractionWindow::onCommand(int id)
{
    switch (id) {
    case cmLargeScale: setView(ViewScale::LargeScale); break;
    case cmCloseUp: setView(ViewScale::CloseUp); break;
    case cmLinePhotons: setPhotonType(PhotonType::Line); break;
    case cmContinuumPhotons: setPhotonType(PhotonType::Continuum); break;
    default: SimWindow::onCommand(id); break;
    }
}

// Every tick of the window's timer tries a Step.
void InteractionWindow::onTimer(int) { step(); }

// Another view is another pane with new scenery; a photon in flight goes
// with the old pane, uncounted.
void InteractionWindow::setView(ViewScale view)
{
    if (view == session_->view()) return;
    menu()->CheckMenuItem(cmLargeScale, view == ViewScale::LargeScale ? MF_CHECKED : MF_UNCHECKED);
    menu()->CheckMenuItem(cmCloseUp, view == ViewScale::CloseUp ? MF_CHECKED : MF_UNCHECKED);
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
    menu()->CheckMenuItem(cmLinePhotons, type == PhotonType::Line ? MF_CHECKED : MF_UNCHECKED);
    menu()->CheckMenuItem(cmContinuumPhotons, type == PhotonType::Continuum ? MF_CHECKED : MF_UNCHECKED);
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
    menu()->EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED);
    menu()->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
    SetMenu();
}

// A photon in flight finishes its flight and is counted.
void InteractionWindow::stop()
{
    enterStopped();
    killTimer(interactionRunTimer);
    menu()->EnableMenuItem(0, MF_BYPOSITION | MF_ENABLED);
    menu()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    SetMenu();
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

void InteractionWindow::paintLabels(Dc& dc)
{
    paintPanelBackground(dc);
    drawPanelTexts(dc, panelLabels());
}

void InteractionWindow::paintValues(Dc& dc) { drawPanelTexts(dc, panelValues()); }

} // namespace sims
