#pragma once
// The diffusion window's escapes per time interval, as results.
#include "results/results_sheet.h"
#include "sims/diffusion/model/diffusion_tally.h"

namespace results {

// The escapes of each interval at this moment: the counts stored for the
// intervals already closed, and in the current interval the escapes since it
// began, so that the intervals always add up to the photons escaped.
sims::DiffusionTally::EscapeCounts intervalEscapes(const sims::DiffusionTally& tally);

// The interval length in ticks, then one row per interval: its number, the
// tick it begins with and its escapes (the last takes every later escape).
ResultsSection intervalSection(const sims::DiffusionTally& tally);

} // namespace results
