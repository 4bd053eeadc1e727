// What a screen reader learns of a simulation window: the panel's values as
// text objects, the pane's description, and when they change.
#include "simframe/sim_window.h"

#include "simframe/photon_animation.h"

#include <QCoreApplication>

namespace simframe {

// Each row as one text, "Photons Sent: 12", over its label and value; a
// heading alone, without its stars.
std::vector<platform::AccessibleText> SimWindow::accessibleTexts() const
{
    const int shift = labelOverrun(panelLabels());
    std::vector<platform::AccessibleText> texts;
    for (const PanelRow& row : panelRows()) {
        const int valueX = row.valueX + shift;
        const QString shown = row.value.simplified();
        if (row.label.isEmpty()) {
            const int width = static_cast<int>(row.value.size()) * platform::fixedCellWidth;
            texts.push_back({QString(shown).remove('*').simplified(), QRect(valueX, row.y, width, platform::fixedCellHeight)});
            continue;
        }
        const int left = row.labelX + shift + static_cast<int>(row.cells - row.label.size()) * platform::fixedCellWidth;
        const int right = valueX + static_cast<int>(row.value.size()) * platform::fixedCellWidth;
        texts.push_back({row.name + QStringLiteral(": ") + shown, QRect(left, row.y, right - left, platform::fixedCellHeight)});
    }
    return texts;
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
