// The emission, continuum and experiment panes in words.
#include "sims/emission/emission_description.h"
#include "sims/emission/experiment_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/emission/model/experiment_table.h"

#include "simframe/panel_access.h"
#include "support/formatting.h"

#include <QCoreApplication>

#include <array>

namespace sims {

namespace {

// Maps a gas index to its translated name; names.at throws std::out_of_range for an index outside
// the array instead of reading past it.
QString gasName(int gas)
{
    // QT_TRANSLATE_NOOP only marks the strings for extraction; they are translated at lookup under
    // the same context.
    static const std::array<const char*, sims::gasCount> names = {
        QT_TRANSLATE_NOOP("LineEmissionWindow", "hydrogen (H)"), QT_TRANSLATE_NOOP("LineEmissionWindow", "oxygen (O)"),
        QT_TRANSLATE_NOOP("LineEmissionWindow", "magnesium (Mg)"),
        QT_TRANSLATE_NOOP("LineEmissionWindow", "sodium (Na)"),
        QT_TRANSLATE_NOOP("LineEmissionWindow", "calcium (Ca)")};
    return QCoreApplication::translate("LineEmissionWindow", names.at(static_cast<std::size_t>(gas)));
}

} // namespace

QString describeEmission(const EmissionScene& scene)
{
    using Lamp = EmissionScene::Lamp;
    // Only the experiment sentence fills in energy, wavelength and gas; the line and continuum
    // sentences ignore those fields.
    QString words = scene.lamp == Lamp::Line
                        ? QCoreApplication::translate("LineEmissionWindow",
                                                      "Line photons from a lamp cross a tube of gas to a detector.")
                    : scene.lamp == Lamp::Continuum
                        ? QCoreApplication::translate(
                              "LineEmissionWindow", "Continuum photons from a lamp cross a tube of gas to a detector.")
                        : QCoreApplication::translate("LineEmissionWindow",
                                                      "Photons of %1 eV (%2 nm) cross a tube of %3 gas to a detector.")
                              .arg(scene.energy, scene.wavelength, gasName(scene.gas));
    // With nothing sent yet, the counts are left out rather than reading "0 of 0".
    if (scene.sent == 0)
        return words + ' ' + QCoreApplication::translate("LineEmissionWindow", "No photon has been sent yet.");
    // %n takes the sent count for the plural form, then %1 takes the detected count; for example,
    // sent 10, detected 7, not detected 3 gives "7 of 10 photons reached the detector; 3 did not,
    // absorbed and re-emitted by the gas."
    return words + ' ' +
           simframe::englishPlural(
               QCoreApplication::translate("LineEmissionWindow", "%1 of %n photon(s) reached the detector;", nullptr,
                                           scene.sent),
               scene.sent)
               .arg(scene.detected) +
           ' ' +
           QCoreApplication::translate("LineEmissionWindow", "%1 did not, absorbed and re-emitted by the gas.")
               .arg(scene.notDetected);
}

QString LineEmissionWindow::sceneDescription() const
{
    return describeEmission(emissionScene());
}

EmissionScene LineEmissionWindow::emissionScene() const
{
    EmissionScene scene;
    // Any kind other than Continuum or Experiment is described as Line.
    scene.lamp = kind_ == EmissionKind::Continuum    ? EmissionScene::Lamp::Continuum
                 : kind_ == EmissionKind::Experiment ? EmissionScene::Lamp::Experiment
                                                     : EmissionScene::Lamp::Line;
    // The base scene leaves energy, wavelength and gas at their defaults; the experiment fills
    // them in.
    scene.sent = session_.photonsSent();
    scene.detected = session_.detectedCount();
    scene.notDetected = session_.notDetectedCount();
    return scene;
}

EmissionScene ExperimentWindow::emissionScene() const
{
    EmissionScene scene = LineEmissionWindow::emissionScene();
    // The energy is shown with one decimal and the local decimal sign, the wavelength with none,
    // matching the experiment's panel rows.
    scene.energy = simframe::localDecimal(support::formatReal(photonEnergy_, 1));
    scene.wavelength = QString::fromStdString(support::formatReal(wavelength_, 0));
    scene.gas = gasIndex_;
    return scene;
}

} // namespace sims
