// The diffusion pane and its graph in words.
#include "sims/diffusion/diffusion_description.h"
#include "sims/diffusion/diffusion_results.h"
#include "sims/diffusion/diffusion_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

#include <algorithm>

namespace sims {

QString describeDiffusion(const DiffusionScene& scene)
{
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
    if (scene.busiestInterval)
        words +=
            QCoreApplication::translate("DiffusionWindow", "; most escaped in interval %1").arg(*scene.busiestInterval);
    return words + '.';
}

QString DiffusionWindow::sceneDescription() const
{
    DiffusionScene scene{pulsePhotons_, layers_, tally_.interactions(), tally_.escaped(), std::nullopt};
    if (tally_.escaped() > 0) {
        const sims::DiffusionTally::EscapeCounts counts = results::intervalEscapes(tally_);
        scene.busiestInterval = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    }
    return describeDiffusion(scene);
}

} // namespace sims
