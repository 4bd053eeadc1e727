// The energy-flow pane in words.
#include "sims/common/scene_description.h"
#include "sims/flow/flow_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

namespace sims {

namespace {
constexpr char context[] = "sims::FlowWindow";
}

QString describeFlow(const FlowScene& scene)
{
    const QString disc = simframe::counted(context, "A disc of %n layer(s).", scene.layers);
    if (scene.interactions == 0)
        return disc + ' ' + QCoreApplication::translate(context, "The photon is at its centre.");
    if (scene.percentOut >= 100)
        return disc + ' ' + simframe::counted(context, "The photon got out after %n interaction(s).", scene.interactions);
    return disc + ' ' +
           simframe::counted(context, "The photon is %1 percent of the way out after %n interaction(s).",
                             scene.interactions)
               .arg(scene.percentOut);
}

QString FlowWindow::sceneDescription() const
{
    return describeFlow({layers_, counts_.interactions, counts_.percentOut});
}

} // namespace sims
