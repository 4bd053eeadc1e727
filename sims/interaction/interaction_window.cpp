#include "sims/interaction/interaction_window.h"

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
using simframe::PanelRow;
using simframe::RowSection;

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
    : SimWindow(host, title, simframe::ButtonSet::Photons)
{
    //: The simulation's short name, in "Finished With %1 Simulation?" and in file names
    setSimName(tr("Interaction"));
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

bool InteractionWindow::sendPhoton()
{
    const std::optional<sims::PhotonFrame> first = session_->step(random());
    if (!first) return false;  // a photon still flies
    pane_->launch(*first);
    return true;
}

// A photon in flight flies on and is counted in the new totals when it leaves.
void InteractionWindow::resetCounts() { session_->reset(); }

std::vector<PanelRow> InteractionWindow::panelRows() const
{
    const sims::InteractionModel& pane = session_->pane();
    using simframe::centredField;
    using support::formatInteger;
    const PhotonType type = session_->photonType();
    const ViewScale view = session_->view();
    const auto count = [](int y, const QString& label, const QString& name, int value) {
        return PanelRow{RowSection::Counts, y, 390, 13, label, 517, countText(value), name, formatInteger(value)};
    };
    return {{RowSection::Parameters, 90, 390, 12, tr("Photon Type:"), 500,
             centredField(photonTypeText(type), {photonTypeText(PhotonType::Line), photonTypeText(PhotonType::Continuum)}, 0),
             tr("Photon Type"), photonTypeText(type).toStdString()},
            {RowSection::Parameters, 110, 390, 5, tr("View:"), 440,
             centredField(viewText(view), {viewText(ViewScale::LargeScale), viewText(ViewScale::CloseUp)}, 1),
             tr("View"), viewText(view).toStdString()},
            count(150, tr("Photons Sent:"), tr("Photons Sent"), session_->photonsSent()),
            count(170, tr("Scattered:"), tr("Scattered"), pane.scatteredCount()),
            count(190, tr("Interactions:"), tr("Interactions"), pane.lastInteractions()),
            //: The most interactions of one photon; the ditto mark repeats "Interactions" above
            count(210, tr("Max    \"    :"), tr("Max Interactions"), pane.maxInteractions())};
}

} // namespace sims
