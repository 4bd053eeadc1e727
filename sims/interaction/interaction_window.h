#pragma once
// The photon/atom interaction window: single photons cross a gas, in a Large
// Scale or a Close-Up view, as line or continuum photons; the panel counts
// the photons scattered and the interactions of each.
#include "sims/interaction/interaction_animation.h"
#include "sims/interaction/model/interaction_session.h"
#include "simframe/panel_text.h"
#include "simframe/sim_window.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace sims {

class InteractionWindow : public simframe::SimWindow {
    Q_DECLARE_TR_FUNCTIONS(InteractionWindow)

public:
    InteractionWindow(simframe::SimulationHost& host, const QString& title);
    ~InteractionWindow() override;

    void setupWindow() override;

    // The view, the photon type and the counts.
    std::vector<simframe::PanelRow> panelRows() const override;
    QString sceneDescription() const override;
    const simframe::PhotonAnimation& shownPane() const override { return *pane_; }

    const sims::InteractionSession& session() const { return *session_; }
    InteractionAnimation& pane() const { return *pane_; }

private:
    // The words the panel and the results show for a photon type and a view.
    static QString photonTypeText(sims::PhotonType type);
    static QString viewText(sims::ViewScale view);
    void createSimulationMenus(QMenuBar& bar) override;
    void makePane();
    void setView(sims::ViewScale view);
    void setPhotonType(sims::PhotonType type);
    bool sendPhoton() override;
    void resetCounts() override;

    QPointer<QAction> largeScale_, closeUp_, linePhotons_, continuumPhotons_;
    std::optional<sims::InteractionSession> session_;  // made in the creation step
    std::unique_ptr<InteractionAnimation> pane_;
};

} // namespace sims
