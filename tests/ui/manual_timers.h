#pragma once
// Timers that tick only when a test ticks them: the windows under test take
// them from the main window in place of Qt's, so that every run is stepped
// tick by tick, at no pace of the clock.
#include "platform/timers.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

class ManualTimers : public platform::TimerSource {
public:
    std::unique_ptr<platform::Timer> makeTimer(const platform::Window& owner, std::function<void()> tick) override
    {
        return std::make_unique<Manual>(*this, owner, std::move(tick));
    }

    // One tick of `owner`'s running timer, as the event loop would deliver
    // it; false when none runs.
    bool tick(const platform::Window& owner)
    {
        Manual* timer = running(owner);
        if (!timer) return false;
        // The tick may end the timer: it runs from a copy.
        const std::function<void()> run = timer->tick;
        run();
        return true;
    }
    bool ticking(const platform::Window& owner) { return running(owner) != nullptr; }
    // The interval `owner`'s running timer was started with.
    std::chrono::milliseconds interval(const platform::Window& owner)
    {
        Manual* timer = running(owner);
        return timer ? timer->interval : std::chrono::milliseconds(0);
    }

private:
    struct Manual : platform::Timer {
        Manual(ManualTimers& from, const platform::Window& of, std::function<void()> onTick)
            : source(from), owner(&of), tick(std::move(onTick))
        {
            source.timers_.push_back(this);
        }
        ~Manual() override { std::erase(source.timers_, this); }
        void start(std::chrono::milliseconds every) override
        {
            interval = every;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        ManualTimers& source;
        const platform::Window* owner;
        std::function<void()> tick;
        std::chrono::milliseconds interval{0};
        bool active = false;
    };

    Manual* running(const platform::Window& owner)
    {
        const auto it = std::find_if(timers_.begin(), timers_.end(),
                                     [&](const Manual* t) { return t->owner == &owner && t->active; });
        return it == timers_.end() ? nullptr : *it;
    }

    std::vector<Manual*> timers_;
};

// The tests' one source.
inline ManualTimers& manualTimers()
{
    static ManualTimers source;
    return source;
}
// A tick of `owner`'s running timer; false when none runs.
inline bool tick(const platform::Window& owner) { return manualTimers().tick(owner); }
inline bool ticking(const platform::Window& owner) { return manualTimers().ticking(owner); }

} // namespace testing_support
