// The diffusion pane and its graph in words.
#include "sims/diffusion/diffusion_description.h"
#include "sims/diffusion/diffusion_results.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/diffusion/escape_graph_words.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

namespace sims {

// Builds the description one sentence at a time. It returns early in the two states with nothing
// more to say: before the first tick, and while no photon has escaped. With 0 ticks, for example,
// only the pulse sentence followed by "The pulse has not started." is said.
QString describeDiffusion(const DiffusionScene& scene)
{
    // The count is passed both to translate and to englishPlural, so the plural form follows it;
    // %1 then takes the layer count.
    QString words = simframe::englishPlural(QCoreApplication::translate(
                                                "DiffusionWindow", "A pulse of %n photon(s) in a disc of %1 layers.",
                                                nullptr, scene.pulsePhotons),
                                            scene.pulsePhotons)
                        .arg(scene.layers);
    if (scene.ticks == 0)
        return words + ' ' + QCoreApplication::translate("DiffusionWindow", "The pulse has not started.");
    words +=
        ' ' +
        simframe::englishPlural(
            QCoreApplication::translate("DiffusionWindow", "After %n tick(s),", nullptr, scene.ticks), scene.ticks) +
        ' ';
    if (scene.escaped == 0) return words + QCoreApplication::translate("DiffusionWindow", "no photon has escaped yet.");
    words += simframe::englishPlural(
        QCoreApplication::translate("DiffusionWindow", "%n photon(s) escaped", nullptr, scene.escaped), scene.escaped);
    // An empty shape result leaves the description ending at its full stop, with no trailing
    // space.
    const QString shape = shapeWords({scene.escapesPerInterval, scene.ticksPerInterval});
    return words + '.' + (shape.isEmpty() ? QString() : ' ' + shape);
}

// The curve and counts come from the window's tally rather than from the pane, so the words follow
// the graph; the tally's interaction count serves as the tick count.
QString DiffusionWindow::sceneDescription() const
{
    const EscapeCurve curve = escapeCurve(tally_);
    return describeDiffusion(
        {pulsePhotons_, layers_, tally_.interactions(), tally_.escaped(), curve.counts, curve.ticksPerInterval});
}

} // namespace sims
