#pragma once
// Repeating timers, made through the source a window is given: Qt's timers in
// the program; a test gives a source whose timers it steps itself.
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

class Window;

// The pace of the fastest timer the panes ask for (1 ms): about 18 ticks a second.
inline constexpr std::chrono::milliseconds fastTimerInterval{55};

class Timer {
public:
    virtual ~Timer() = default;
    // Ticks every `interval` from now on, until stopped; a running timer starts over.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // A stopped timer of `owner`'s that runs `tick` at every tick; it stops when it goes.
    virtual std::unique_ptr<Timer> makeTimer(const Window& owner, std::function<void()> tick) = 0;
};

// QTimers on the event loop; an interval of at most 1 ms runs at fastTimerInterval.
TimerSource& qtTimers();

} // namespace platform
