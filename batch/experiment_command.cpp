/*
 * Defines the experiment subcommand: one gas from the model's symbol list, at one energy. The
 * energy is read as the window's dialog would give it: the text becomes a scroll position, the
 * position is checked against an EnergyScale, and energyAt turns it back into the energy the model
 * runs at. The text is parsed by hand, so only exact tenths are taken.
 */
#include "batch/commands.h"
#include "batch/shared_options.h"
#include "batch/emission_json.h"
#include "sims/emission/model/energy_scale.h"
#include "sims/emission/model/experiment_table.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace batch {

namespace {

// The energy dialog's scroll position for a text of the form 2, 2.4 or
// 2.40 (tenths of an electron volt); none for any other text, such as a
// value between two steps.
std::optional<int> energyPosition(const std::string& text)
{
    // Without a point, whole is the whole text and fraction stays empty.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // Up to two whole digits pass here, so "10.0" or "0.5" get through; the scale's range check
    // comes later.
    if (whole.empty() || whole.size() > 2 || !digits(whole) || !digits(fraction)) return std::nullopt;
    // A trailing point such as "2." is refused.
    if (point != std::string::npos && fraction.empty()) return std::nullopt;
    // After the first decimal only zeros may follow: "2.40" gives 24, while "2.45" gives none.
    if (fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string::npos) return std::nullopt;
    // Example: "1.5" gives 1*10+5 = 15, and "3" gives 30.
    return std::stoi(whole) * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
}

} // namespace

Subcommand experimentCommand()
{
    return {"experiment",
            "K photons through the experiment's tube filled with one gas, at one photon energy, "
            "each sent once the previous one has left",
            {{"gas", "one of H, O, Mg, Na, Ca", true},
             {"energy", "electron volts, one of 1.5, 1.6, ..., 3.2", true},
             flightPhotonsOption()},
            [](const Arguments& args, support::RandomSource& random, JsonWriter& json) {
                const std::vector<std::string> gases(sims::gasSymbols.begin(), sims::gasSymbols.end());
                const std::string gas = args.choice("gas", gases);
                // gas was one of gases, so find always succeeds and the index is its position in
                // gasSymbols.
                const int gasIndex = static_cast<int>(std::find(gases.begin(), gases.end(), gas) - gases.begin());
                // The energy as the window's dialog gives it: its scroll position over its scale.
                const sims::EnergyScale scale(sims::lowestEnergy, sims::highestEnergy,
                                                   sims::energyDecimals);
                const std::optional<int> position = energyPosition(args.raw("energy"));
                // Text that does not parse and positions outside the scale are refused alike.
                // reject throws, so energyAt only ever sees a position on the scale.
                if (!position || *position < scale.lowPosition() || *position > scale.highPosition())
                    args.reject("energy");
                const int photons = readFlightPhotons(args);
                const sims::ExperimentRunResult run =
                    sims::runExperiment(random, gasIndex, scale.energyAt(*position), photons);
                json.key("gas").value(gas);
                // The energy is written from the run, so it is the model's value at that step
                // rather than the typed text.
                json.key("energy").value(run.energy);
                json.key("wavelength").value(run.wavelength);
                writeEmissionRun(json, run.emission);
            }};
}

} // namespace batch
