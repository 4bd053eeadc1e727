// The emission, continuum and experiment panes in words.
#include "sims/common/scene_description.h"
#include "sims/emission/experiment_window.h"
#include "sims/emission/line_emission_window.h"
#include "sims/emission/model/experiment_table.h"

#include "simframe/panel_access.h"
#include "support/formatting.h"

#include <QCoreApplication>

#include <array>

namespace sims {

namespace {

constexpr char context[] = "sims::LineEmissionWindow";

QString gasName(int gas)
{
    static const std::array<const char*, sims::gasCount> names = {
        QT_TRANSLATE_NOOP("sims::LineEmissionWindow", "hydrogen (H)"),
        QT_TRANSLATE_NOOP("sims::LineEmissionWindow", "oxygen (O)"),
        QT_TRANSLATE_NOOP("sims::LineEmissionWindow", "magnesium (Mg)"),
        QT_TRANSLATE_NOOP("sims::LineEmissionWindow", "sodium (Na)"),
        QT_TRANSLATE_NOOP("sims::LineEmissionWindow", "calcium (Ca)")};
    return QCoreApplication::translate(context, names.at(static_cast<std::size_t>(gas)));
}

} // namespace

QString describeEmission(const EmissionScene& scene)
{
    using Lamp = EmissionScene::Lamp;
    QString words = scene.lamp == Lamp::Line
                        ? QCoreApplication::translate(context, "Line photons from a lamp cross a tube of gas to a detector.")
                    : scene.lamp == Lamp::Continuum
                        ? QCoreApplication::translate(context,
                                                      "Continuum photons from a lamp cross a tube of gas to a detector.")
                        : QCoreApplication::translate(context,
                                                      "Photons of %1 eV (%2 nm) cross a tube of %3 gas to a detector.")
                              .arg(scene.energy, scene.wavelength, gasName(scene.gas));
    if (scene.sent == 0) return words + ' ' + QCoreApplication::translate(context, "No photon has been sent yet.");
    return words + ' ' +
           simframe::counted(context, "%1 of %n photon(s) reached the detector;", scene.sent).arg(scene.detected) +
           ' ' + QCoreApplication::translate(context, "%1 did not, absorbed and re-emitted by the gas.")
                     .arg(scene.notDetected);
}

QString LineEmissionWindow::sceneDescription() const { return describeEmission(emissionScene()); }

EmissionScene LineEmissionWindow::emissionScene() const
{
    EmissionScene scene;
    scene.lamp = kind_ == EmissionKind::Continuum ? EmissionScene::Lamp::Continuum
               : kind_ == EmissionKind::Experiment ? EmissionScene::Lamp::Experiment
                                                   : EmissionScene::Lamp::Line;
    scene.sent = session_.photonsSent();
    scene.detected = session_.detectedCount();
    scene.notDetected = session_.notDetectedCount();
    return scene;
}

EmissionScene ExperimentWindow::emissionScene() const
{
    EmissionScene scene = LineEmissionWindow::emissionScene();
    scene.energy = QString::fromStdString(support::formatReal(photonEnergy_, 1));
    scene.wavelength = QString::fromStdString(support::formatReal(wavelength_, 0));
    scene.gas = gasIndex_;
    return scene;
}

} // namespace sims
