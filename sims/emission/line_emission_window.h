#pragma once
// The line emission window: photons from a lamp cross a tube of gas towards a
// detector, one at a time with Step or a batch with Run, and are counted as
// detected or not. The continuum and experiment windows derive from it.
#include "sims/emission/emission_animation.h"
#include "sims/emission/model/emission_session.h"
#include "simframe/panel_text.h"
#include "simframe/sim_window.h"
#include "sims/emission/emission_description.h"

#include <memory>
#include <vector>

namespace sims {

// Which apparatus a window shows: its gas, heading and photon type.
enum class EmissionKind { Line, Continuum, Experiment };

class LineEmissionWindow : public simframe::SimWindow {
    Q_DECLARE_TR_FUNCTIONS(LineEmissionWindow)

public:
    LineEmissionWindow(simframe::SimulationHost& host, const QString& title);
    ~LineEmissionWindow() override;

    void setupWindow() override;

    // The parameters, then the counts.
    std::vector<simframe::PanelRow> panelRows() const final;
    QString sceneDescription() const override;
    const simframe::PhotonAnimation& shownPane() const override { return *pane_; }

    const sims::EmissionSession& session() const { return session_; }
    EmissionKind kind() const { return kind_; }
    EmissionAnimation& pane() const { return *pane_; }

protected:
    LineEmissionWindow(simframe::SimulationHost& host, const QString& title, EmissionKind kind,
                       long double interactionProbability, int gasIndex);
    // The items of the Parameters menu; the experiment adds its own before the photons of a Run.
    virtual void addParameterItems(QMenu& parameters);
    void addRunCountItem(QMenu& parameters);

    // The rows above the counts: the photons of a Run and the photon type.
    virtual std::vector<simframe::PanelRow> parameterRows() const;
    // The state that the pane's description tells.
    virtual EmissionScene emissionScene() const;

private:
    void createSimulationMenus(QMenuBar& bar) final;
    void setRunCount();
    bool sendPhoton() override;
    bool startRun() override;
    bool runComplete() const override;
    void resetCounts() override;

    EmissionKind kind_;
    sims::EmissionSession session_;
    std::unique_ptr<EmissionAnimation> pane_;  // made in the creation step
};

} // namespace sims
