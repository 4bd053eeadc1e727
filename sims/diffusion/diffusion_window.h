#pragma once
// The diffusion simulation: a pulse of photons random-walks out of the layered
// disc; the panel counts ticks and escapes and graphs the escapes per interval.
#include "sims/diffusion/diffusion_animation.h"
#include "sims/diffusion/model/diffusion_tally.h"
#include "simframe/panel_text.h"
#include "simframe/parameter_entry.h"
#include "simframe/sim_window.h"

#include <memory>
#include <optional>
#include <vector>

namespace sims {

class DiffusionWindow : public simframe::SimWindow {
    Q_DECLARE_TR_FUNCTIONS(DiffusionWindow)

public:
    // `allocate` obtains the pane's photon arrays.
    DiffusionWindow(simframe::SimulationHost& host, const QString& title,
                    sims::PhotonArrayAllocator allocate = sims::allocatePhotonArray);
    ~DiffusionWindow() override;

    void setupWindow() override;
    // Every paint draws the whole graph.
    void paint(platform::Dc& dc) override;

    // Takes over the pane's counts while it pulses, redraws the values, and at
    // the end of a pulse closes the curve and performs the Stop action.
    void updateValues() override;

    std::vector<simframe::PanelRow> panelRows() const override;
    // The graph's heading and the words of its time axis.
    std::vector<simframe::PanelText> panelCaptions() const override;
    QString sceneDescription() const override;
    // Parameters, counts, and the escapes of every interval with its length in ticks.
    std::vector<results::ResultsSection> resultSections() const override;
    // The pane, and the panel with its graph, as shown.
    QImage resultsPicture() const override { return screenImage(); }
    const simframe::PhotonAnimation& shownPane() const override { return *animation_; }

    int layers() const { return layers_; }
    int pulsePhotons() const { return pulsePhotons_; }
    const sims::DiffusionTally& tally() const { return tally_; }
    DiffusionAnimation& animation() const { return *animation_; }

private:
    void paintPanelExtras(platform::Dc& dc, bool whole) override;
    void createSimulationMenus(QMenuBar& bar) override;
    bool startRun() override;
    void endRun() override;
    void changeParameter(const simframe::ParameterEntry& entry, int& parameter);
    void resetCounts() override;
    // After a parameter dialog: counts to zero, the pane idle with the parameters.
    void reconfigure();

    // The "Escaping Photons" graph: whole when due, else the segments not yet drawn.
    void drawEscapeGraph(platform::Dc& dc);
    // The last interval whose point the curve reaches.
    int curveEnd() const;

    sims::PhotonArrayAllocator allocate_;
    int layers_ = 20;
    int pulsePhotons_ = 100;
    sims::DiffusionTally tally_{layers_, pulsePhotons_};
    std::optional<int> closingZero_;  // where the pulse's closing zero was stored
    bool graphNeedsFullRedraw_ = true;
    int curveDrawnTo_ = 0;
    std::unique_ptr<DiffusionAnimation> animation_;
};

} // namespace sims
