/*
 * Runs many independent pulses across layer counts on worker threads and reduces their escape
 * ticks to per-layer statistics and a log-log fit. Each worker takes the next task index from an
 * atomic counter. It runs the pulse with a seed derived only from the sweep seed, the layer count
 * and the pulse index, then adds the per-tick escapes under that layer's mutex. The calling thread
 * waits and reports progress every 200 ms, joins the workers, then summarises each layer's integer
 * totals and fits the exponent.
 */
#include "sims/diffusion/model/escape_sweep.h"

#include "sims/diffusion/model/diffusion_pulse.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sims {

std::uint32_t sweepPulseSeed(std::uint32_t seed, int layers, int pulse)
{
    // The seed fills the high 32 bits, layers starts at bit 16 and pulse at bit 0. The three
    // mixing steps below scramble the sum so that neighbouring pulses get unrelated seeds.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) + (static_cast<std::uint64_t>(layers) << 16)
                      + static_cast<std::uint64_t>(pulse);
    z += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

namespace {

// The escapes of every pulse at one layer count, summed as integers, so the
// order in which pulses finish cannot change a single bit of the result.
struct EscapeTotals {
    std::mutex lock;
    std::vector<long long> perTick;  // photons escaping in each tick
    long long firstTicks = 0;
    long long lastTicks = 0;
};

// Escapes per tick of one pulse. A photon that reaches the rim in tick t is
// the one missing from the moving photons of tick t + 1.
std::vector<int> pulseEscapes(int layers, int photons, std::uint32_t seed)
{
    support::RandomSource random(seed);
    DiffusionPulse pulse(layers, photons);
    pulse.start();
    // perTick starts with slot 0, and each report appends the next slot. After T ticks it holds T
    // + 1 entries.
    std::vector<int> perTick(1, 0);
    int previous = photons;
    // The loop ends when closeTick stops the pulse on a tick in which nothing moved.
    while (!pulse.finished()) {
        pulse.tick(random, [&](const DiffusionTick& tick) {
            perTick.push_back(0);
            // A photon whose step in tick t reaches the rim is missing from tick t + 1's moving
            // count, so index t counts the escapes of tick t.
            perTick[static_cast<std::size_t>(tick.tick - 1)] = previous - tick.moving;
            previous = tick.moving;
        });
    }
    return perTick;
}

void addPulse(EscapeTotals& totals, const std::vector<int>& perTick)
{
    // first and last are the earliest and latest ticks with an escape. They are found before
    // taking the lock, so only the merge is serialised.
    const auto first = std::find_if(perTick.begin(), perTick.end(), [](int n) { return n > 0; }) - perTick.begin();
    const auto last = std::find_if(perTick.rbegin(), perTick.rend(), [](int n) { return n > 0; }).base() - perTick.begin() - 1;
    const std::lock_guard<std::mutex> hold(totals.lock);
    // Pulses differ in length, so the shared vector grows to the longest pulse seen, with zeros in
    // the new ticks.
    if (totals.perTick.size() < perTick.size()) totals.perTick.resize(perTick.size(), 0);
    for (std::size_t t = 0; t < perTick.size(); ++t) totals.perTick[t] += perTick[t];
    totals.firstTicks += first;
    totals.lastTicks += last;
}

// The tick of the k-th escape (from 0) in tick order.
long long tickOfEscape(const std::vector<long long>& perTick, long long k)
{
    // Walks the running total. With perTick {0, 2, 3}, k = 0 and 1 give tick 1, and k = 2 to 4
    // give tick 2.
    long long seen = 0;
    for (std::size_t t = 0; t < perTick.size(); ++t) {
        seen += perTick[t];
        if (seen > k) return static_cast<long long>(t);
    }
    return static_cast<long long>(perTick.size()) - 1;
}

LayerEscapes summarise(int layers, int pulses, const EscapeTotals& totals)
{
    LayerEscapes row;
    row.layers = layers;
    long long sum = 0, squares = 0;  // exact: ticks stay far below 2^31
    for (std::size_t t = 0; t < totals.perTick.size(); ++t) {
        const auto tick = static_cast<long long>(t);
        row.photons += totals.perTick[t];
        sum += tick * totals.perTick[t];
        squares += tick * tick * totals.perTick[t];
    }
    const auto n = static_cast<double>(row.photons);
    row.meanTick = static_cast<double>(sum) / n;
    // Sample variance from the sums, (Σt² − Σt·mean) / (n − 1). Rounding can leave it slightly
    // negative, hence the max with 0 before the square root.
    const double spread = (static_cast<double>(squares) - static_cast<double>(sum) * row.meanTick) / (n - 1);
    row.standardError = std::sqrt(std::max(spread, 0.0) / n);
    // The mean of the two middle escapes in tick order. With 5 photons both calls use k = 2; with
    // 6 they use k = 2 and 3.
    row.medianTick = static_cast<double>(tickOfEscape(totals.perTick, (row.photons - 1) / 2)
                                         + tickOfEscape(totals.perTick, row.photons / 2)) / 2;
    // firstTicks and lastTicks are sums over the pulses, so dividing by the pulse count gives the
    // means per pulse.
    row.meanFirstTick = static_cast<double>(totals.firstTicks) / pulses;
    row.meanLastTick = static_cast<double>(totals.lastTicks) / pulses;
    // This stays roughly level across layer counts when the mean tick grows as the square of the
    // layers.
    row.meanOverSquare = row.meanTick / (static_cast<double>(layers) * layers);
    return row;
}

} // namespace

PowerFit fitPowerLaw(const std::vector<LayerEscapes>& rows)
{
    // Least squares on the logs, where exponent = Σdx·dy / Σdx². For example, a mean tick of 100
    // at 10 layers and 400 at 20 gives log 4 / log 2 = 2.
    const auto n = static_cast<double>(rows.size());
    double meanX = 0, meanY = 0;
    for (const LayerEscapes& r : rows) {
        meanX += std::log(static_cast<double>(r.layers)) / n;
        meanY += std::log(r.meanTick) / n;
    }
    double sxx = 0, sxy = 0;
    for (const LayerEscapes& r : rows) {
        const double dx = std::log(static_cast<double>(r.layers)) - meanX;
        sxx += dx * dx;
        sxy += dx * (std::log(r.meanTick) - meanY);
    }
    PowerFit fit;
    fit.exponent = sxy / sxx;
    if (rows.size() >= 3) {
        double residuals = 0;
        for (const LayerEscapes& r : rows) {
            const double e = std::log(r.meanTick) - meanY - fit.exponent * (std::log(static_cast<double>(r.layers)) - meanX);
            residuals += e * e;
        }
        // The slope's standard error is the residual variance over n − 2 degrees of freedom,
        // divided by Σdx². Two rows leave no degrees of freedom, hence the size check.
        fit.standardError = std::sqrt(residuals / (n - 2) / sxx);
    }
    return fit;
}

SweepResult runSweep(const SweepPlan& plan, int jobs, const std::function<void(int, int)>& progress)
{
    struct Task {
        std::size_t row;
        int pulse;
    };
    // One task per pair of layer count and pulse index.
    std::vector<Task> tasks;
    for (std::size_t row = 0; row < plan.layers.size(); ++row)
        for (int pulse = 0; pulse < plan.pulses; ++pulse) tasks.push_back({row, pulse});
    // The largest discs first, so that no thread is left with a long pulse at the end.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [&](const Task& a, const Task& b) { return plan.layers[a.row] > plan.layers[b.row]; });

    // One totals entry per layer count, indexed by row. Threads contend for a lock only when they
    // finish pulses of the same layer count.
    std::vector<EscapeTotals> totals(plan.layers.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::mutex finishedLock;
    std::condition_variable finished;
    const auto total = static_cast<int>(tasks.size());
    const auto work = [&] {
        // next++ is an atomic fetch-and-add, so each index goes to exactly one thread. A thread
        // stops at its first index past the tasks.
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            const Task& task = tasks[i];
            const int layers = plan.layers[task.row];
            addPulse(totals[task.row], pulseEscapes(layers, plan.photons, sweepPulseSeed(plan.seed, layers, task.pulse)));
            // The notify is made under finishedLock, so the wake-up cannot fall between the
            // waiter's predicate check and its wait.
            if (++done == total) {
                const std::lock_guard<std::mutex> hold(finishedLock);
                finished.notify_all();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(jobs, 1); ++j) threads.emplace_back(work);
    {
        std::unique_lock<std::mutex> hold(finishedLock);
        // wait_for returns false after 200 ms while done is short of total, which triggers a
        // progress report. It returns true once every pulse is done.
        while (!finished.wait_for(hold, std::chrono::milliseconds(200), [&] { return done == total; }))
            if (progress) progress(done, total);
    }
    // The joins make every worker's additions visible before the totals are read.
    for (std::thread& t : threads) t.join();
    if (progress) progress(total, total);

    SweepResult result;
    for (std::size_t row = 0; row < plan.layers.size(); ++row)
        result.rows.push_back(summarise(plan.layers[row], plan.pulses, totals[row]));
    if (result.rows.size() >= 2) result.fit = fitPowerLaw(result.rows);
    return result;
}

} // namespace sims
