#pragma once
// The energy-flow simulation: one photon random-walks out of a disc of layers;
// the panel counts its interactions and how far out it is.
#include "sims/flow/flow_animation.h"
#include "sims/flow/model/flow_counts.h"
#include "simframe/panel_text.h"
#include "simframe/sim_window.h"

#include <QPointer>

#include <memory>
#include <vector>

class QAction;

namespace sims {

class FlowWindow : public simframe::SimWindow {
    Q_DECLARE_TR_FUNCTIONS(FlowWindow)

public:
    FlowWindow(simframe::SimulationHost& host, const QString& title);
    ~FlowWindow() override;

    void setupWindow() override;

    // Counts the pane's latest step while it walks, redraws the values, and
    // performs the Stop action once the walk has finished.
    void updateValues() override;

    std::vector<simframe::PanelRow> panelRows() const override;
    QString sceneDescription() const override;
    const simframe::PhotonAnimation& shownPane() const override { return *animation_; }

    int layers() const { return layers_; }
    bool showTrails() const { return showTrails_; }
    const sims::FlowCounts& counts() const { return counts_; }
    FlowAnimation& animation() const { return *animation_; }

private:
    static QString trailsText(bool on);
    void createSimulationMenus(QMenuBar& bar) override;
    bool startRun() override;
    void endRun() override;
    void setTrails(bool on);
    void layersDialog();
    // After a parameter action: counts to zero, the pane idle with the parameters.
    void reconfigure();

    QPointer<QAction> trailsOff_, trailsOn_;
    bool showTrails_ = false;
    int layers_ = 20;
    sims::FlowCounts counts_;
    std::unique_ptr<FlowAnimation> animation_;
};

} // namespace sims
