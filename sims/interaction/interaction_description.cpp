// The interaction pane in words.
#include "sims/common/scene_description.h"
#include "sims/interaction/interaction_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

namespace sims {

namespace {
constexpr char context[] = "sims::InteractionWindow";
}

QString describeInteraction(const InteractionScene& scene)
{
    QString words = scene.continuum ? QCoreApplication::translate(context, "Continuum photons cross a gas,")
                                    : QCoreApplication::translate(context, "Line photons cross a gas,");
    words += ' ';
    words += scene.closeUp ? QCoreApplication::translate(context, "seen close up.")
                           : QCoreApplication::translate(context, "seen at large scale.");
    if (scene.sent == 0) return words + ' ' + QCoreApplication::translate(context, "No photon has been sent yet.");
    words += ' ' + simframe::counted(context, "%n photon(s) sent,", scene.sent) + ' ' +
             simframe::counted(context, "%n scattered.", scene.scattered);
    words += ' ' + simframe::counted(context, "The last one interacted %n time(s),", scene.lastInteractions) + ' ' +
             simframe::counted(context, "the most for one photon is %n.", scene.maxInteractions);
    return words;
}

QString InteractionWindow::sceneDescription() const
{
    const sims::InteractionModel& pane = session_->pane();
    return describeInteraction({session_->photonType() == PhotonType::Continuum,
                                session_->view() == ViewScale::CloseUp, session_->photonsSent(),
                                pane.scatteredCount(), pane.lastInteractions(), pane.maxInteractions()});
}

} // namespace sims
