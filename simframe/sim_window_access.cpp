// What a screen reader learns of a simulation window: the panel's values as
// text objects, the pane's description, and when they change.
#include "simframe/sim_window.h"

#include "simframe/panel_access.h"
#include "simframe/photon_animation.h"

#include <QCoreApplication>

namespace simframe {

std::vector<platform::AccessibleText> SimWindow::accessibleTexts() const
{
    return accessiblePanel(shownLabels(), shownValues());
}

// The pane's description is spoken as the pane takes the focus, and again
// on every press while it has it.
void SimWindow::describeScene()
{
    const_cast<PhotonAnimation&>(shownPane()).speakDescription();
}

void SimWindow::onClose() { quit(); }

void SimWindow::reportStopped() const
{
    accessibleTextsChanged(true);
    shownPane().accessibleDescriptionChanged();
    shownPane().accessibleTextsChanged(true);
    announcer_->runStopped();
}

QString PhotonAnimation::accessibleName() const
{
    return QCoreApplication::translate("SimWindow", "Simulation picture");
}

QString PhotonAnimation::accessibleDescription() const { return owner_.sceneDescription(); }

std::vector<platform::AccessibleText> PhotonAnimation::accessibleTexts() const
{
    return {{accessibleDescription(), QRect(0, 0, width_, height_)}};
}

} // namespace simframe
