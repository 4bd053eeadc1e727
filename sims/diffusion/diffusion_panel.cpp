// The diffusion window's panel: parameters, counts and the "Escaping Photons" graph.
#include "sims/diffusion/diffusion_window.h"

#include "sims/diffusion/percent_field.h"
#include "simframe/panel_text.h"
#include "support/formatting.h"

#include <algorithm>

namespace sims {

using namespace platform;
using simframe::numberField;

namespace {

// Graph geometry in the window's client area.
constexpr int graphLeft = 396, graphTop = 230, graphRight = 576, graphBottom = 350;
constexpr int zeroLineY = graphTop + 105;
constexpr int pixelsPerInterval = 3;
constexpr int markerX = graphLeft + 12 * pixelsPerInterval;  // n² ticks for n layers
constexpr int lastDrawnInterval = sims::DiffusionTally::lastInterval - 1;

const Pen zeroPen = Pen{PenStyle::Solid, 3, qRgb(0, 255, 0)};
const Pen markerPen = Pen{PenStyle::Solid, 1, qRgb(255, 255, 0)};
const Pen curvePen = Pen{PenStyle::Solid, 3, qRgb(255, 0, 0)};

} // namespace

void DiffusionWindow::paint(Dc& dc)
{
    graphNeedsFullRedraw_ = true;
    SimWindow::paint(dc);
}

std::vector<simframe::PanelRow> DiffusionWindow::panelRows() const
{
    using simframe::RowSection;
    using support::formatInteger;
    return {
        {RowSection::Parameters, 90, 390, 14, tr("# of Layers:"), 517, numberField(layers_, 2), tr("# of Layers"),
         formatInteger(layers_)},
        {RowSection::Parameters, 110, 390, 14, tr("Pulse Photons:"), 517, numberField(pulsePhotons_, 4),
         tr("Pulse Photons"), formatInteger(pulsePhotons_)},
        {RowSection::Counts, 150, 390, 13, tr("Interactions:"), 509, numberField(tally_.interactions(), 5),
         tr("Interactions"), formatInteger(tally_.interactions())},
        {RowSection::Counts, 170, 390, 13, tr("# Escaped:"), 509, numberField(tally_.escaped(), 4), tr("# Escaped"),
         formatInteger(tally_.escaped())},
        {RowSection::Counts, 190, 390, 13, tr("% Escaped:"), 509,
         simframe::localDecimal(percentField(tally_.percentEscaped())), tr("% Escaped"),
         support::formatReal(tally_.percentEscaped(), 1)},
    };
}

std::vector<simframe::PanelText> DiffusionWindow::panelCaptions() const
{
    return {
        //: The heading of the graph of photons escaping per interval of time
        {415, 210, tr("Escaping Photons"), true},
        //: Under the graph's time axis
        {470, 355, tr("Time ->"), true},
        //: The time n squared for n layers; the 2 is drawn raised into the gap
        {415, 365, tr("T(n )"), true},
        {440, 360, "2", true},  // raised into the gap: T(n²)
        {428, 355, "^", true},  // under the marker line
    };
}

void DiffusionWindow::paintPanelExtras(Dc& dc, bool whole)
{
    if (whole || tally_.currentInterval() != tally_.previousInterval() || animation_->finished()) drawEscapeGraph(dc);
}

int DiffusionWindow::curveEnd() const
{
    // The completed intervals; at the end of a pulse, through its closing zero.
    int end = tally_.currentInterval() - 1;
    if (closingZero_) end = std::max(end, *closingZero_);
    return std::min(end, lastDrawnInterval);
}

void DiffusionWindow::drawEscapeGraph(Dc& dc)
{
    const auto pointX = [](int interval) { return graphLeft + pixelsPerInterval * interval; };
    const auto pointY = [this](int interval) {
        return zeroLineY - tally_.escapeCounts()[static_cast<std::size_t>(interval)] * tally_.pixelsPerPhoton();
    };
    const int end = curveEnd();
    const Pen oldPen = dc.selectPen(curvePen);
    if (graphNeedsFullRedraw_) {
        graphNeedsFullRedraw_ = false;
        dc.fillRect(graphLeft, graphTop, graphRight, graphBottom, darkGreyBrush);
        dc.selectPen(zeroPen);
        dc.moveTo(graphLeft + 1, zeroLineY);
        dc.lineTo(graphRight - 2, zeroLineY);
        dc.selectPen(markerPen);
        dc.moveTo(markerX, graphBottom);
        dc.lineTo(markerX, graphTop);
        if (end >= 1) {
            dc.selectPen(curvePen);
            dc.moveTo(pointX(0) + 1, pointY(0));
            for (int i = 1; i <= end; ++i) dc.lineTo(pointX(i), pointY(i));
        }
    } else {
        for (int i = std::max(curveDrawnTo_, 0) + 1; i <= end; ++i) {
            dc.moveTo(pointX(i - 1), pointY(i - 1));
            dc.lineTo(pointX(i), pointY(i));
        }
    }
    curveDrawnTo_ = std::max(end, 0);
    dc.selectPen(oldPen);
}

} // namespace sims
