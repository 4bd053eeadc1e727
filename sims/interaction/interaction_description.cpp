// The interaction pane in words.
#include "sims/interaction/interaction_description.h"
#include "sims/interaction/interaction_window.h"

#include "simframe/panel_access.h"

#include <QCoreApplication>

namespace sims {

QString describeInteraction(const InteractionScene& scene)
{
    // The "InteractionWindow" context matches the window's own tr() context, so these strings
    // share its translations.
    QString words = scene.continuum ? QCoreApplication::translate("InteractionWindow", "Continuum photons cross a gas,")
                                    : QCoreApplication::translate("InteractionWindow", "Line photons cross a gas,");
    words += ' ';
    words += scene.closeUp ? QCoreApplication::translate("InteractionWindow", "seen close up.")
                           : QCoreApplication::translate("InteractionWindow", "seen at large scale.");
    // Before any photon is sent, only the two scene clauses are given and no count is spoken.
    if (scene.sent == 0)
        return words + ' ' + QCoreApplication::translate("InteractionWindow", "No photon has been sent yet.");
    // Each count clause takes its plural from the count it shows: sent and scattered here, the
    // last and the largest interaction counts below.
    words +=
        ' ' +
        simframe::englishPlural(
            QCoreApplication::translate("InteractionWindow", "%n photon(s) sent,", nullptr, scene.sent), scene.sent) +
        ' ' +
        simframe::englishPlural(
            QCoreApplication::translate("InteractionWindow", "%n scattered.", nullptr, scene.scattered),
            scene.scattered);
    words +=
        ' ' +
        simframe::englishPlural(QCoreApplication::translate("InteractionWindow", "The last one interacted %n time(s),",
                                                            nullptr, scene.lastInteractions),
                                scene.lastInteractions) +
        ' ' +
        simframe::englishPlural(QCoreApplication::translate("InteractionWindow", "the most for one photon is %n.",
                                                            nullptr, scene.maxInteractions),
                                scene.maxInteractions);
    return words;
}

// Sent comes from the session, and the other three counts come from its pane model.
QString InteractionWindow::sceneDescription() const
{
    const sims::InteractionModel& pane = session_->pane();
    // Only Continuum and Close-Up set the flags; Line and Large Scale both read as false.
    return describeInteraction({session_->photonType() == PhotonType::Continuum, session_->view() == ViewScale::CloseUp,
                                session_->photonsSent(), pane.scatteredCount(), pane.lastInteractions(),
                                pane.maxInteractions()});
}

} // namespace sims
