#pragma once
// The photon energy dialog's scroll bar as a screen reader knows it: a slider
// named by its label, its value in electron volts, and the energy and
// wavelength in words ("2.1 eV, 591 nm") as its description; each move is
// told to the bus and the words announced.
#include "sims/emission/model/energy_scale.h"

#include <QScrollBar>

#include <functional>

namespace sims {

class EnergyBar : public QScrollBar {
    Q_OBJECT
public:
    // `spoken` gives the energy and wavelength in words, as the read-outs show them.
    EnergyBar(const EnergyScale& scale, std::function<QString()> spoken, QWidget* parent);

    const EnergyScale& scale() const { return scale_; }
    QString spoken() const { return spoken_(); }
    // Tells the bus the value and its words; the dialog calls it once the read-outs show the new energy.
    void reportValue();

protected:
    // With the focus, a dashed line round the bar shows it.
    void paintEvent(QPaintEvent* event) override;

private:
    const EnergyScale& scale_;
    std::function<QString()> spoken_;
};

} // namespace sims
