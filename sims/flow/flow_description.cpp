// The energy-flow pane in words.
#include "sims/flow/flow_description.h"
#include "sims/flow/flow_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

namespace sims {

QString describeFlow(const FlowScene& scene)
{
    // The %n count is substituted by translate, and englishPlural then picks the English singular
    // or plural for it.
    const QString disc = simframe::englishPlural(
        QCoreApplication::translate("FlowWindow", "A disc of %n layer(s).", nullptr, scene.layers), scene.layers);
    // No interactions means the walk has not stepped since the counts were reset, so the photon is
    // still at the centre.
    if (scene.interactions == 0)
        return disc + ' ' + QCoreApplication::translate("FlowWindow", "The photon is at its centre.");
    // At 100 percent or more the photon is described as out, with no percentage.
    if (scene.percentOut >= 100)
        return disc + ' ' +
               simframe::englishPlural(
                   QCoreApplication::translate("FlowWindow", "The photon got out after %n interaction(s).", nullptr,
                                               scene.interactions),
                   scene.interactions);
    // translate fills %n first, then arg fills %1 with the percentage, for example 45 percent
    // after 12 interactions.
    return disc + ' ' +
           simframe::englishPlural(QCoreApplication::translate(
                                       "FlowWindow", "The photon is %1 percent of the way out after %n interaction(s).",
                                       nullptr, scene.interactions),
                                   scene.interactions)
               .arg(scene.percentOut);
}

QString FlowWindow::sceneDescription() const
{
    // The scene is built from the window's layer count and its latest panel counts.
    return describeFlow({layers_, counts_.interactions, counts_.percentOut});
}

} // namespace sims
