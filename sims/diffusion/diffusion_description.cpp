// The diffusion pane and its graph in words.
#include "sims/common/scene_description.h"
#include "sims/diffusion/diffusion_results.h"
#include "sims/diffusion/diffusion_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

#include <algorithm>

namespace sims {

namespace {
constexpr char context[] = "sims::DiffusionWindow";
}

QString describeDiffusion(const DiffusionScene& scene)
{
    QString words = simframe::counted(context, "A pulse of %n photon(s) in a disc of %1 layers.", scene.pulsePhotons)
                        .arg(scene.layers);
    if (scene.ticks == 0) return words + ' ' + QCoreApplication::translate(context, "The pulse has not started.");
    words += ' ' + simframe::counted(context, "After %n tick(s),", scene.ticks) + ' ';
    if (scene.escaped == 0) return words + QCoreApplication::translate(context, "no photon has escaped yet.");
    words += simframe::counted(context, "%n photon(s) escaped", scene.escaped);
    if (scene.busiestInterval)
        words += QCoreApplication::translate(context, "; most escaped in interval %1").arg(*scene.busiestInterval);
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
