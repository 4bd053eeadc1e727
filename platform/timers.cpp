#include "platform/timers.h"

#include <QTimer>

namespace platform {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> tick)
    {
        // Precise: each tick is due one interval after the previous one was
        // due, not after it was handled, so a periodic timer keeps its pace.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
    }
    void start(std::chrono::milliseconds interval) override
    {
        timer_.start(interval <= std::chrono::milliseconds(1) ? fastTimerInterval : interval);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtTimers : public TimerSource {
public:
    std::unique_ptr<Timer> makeTimer(const Window&, std::function<void()> tick) override
    {
        return std::make_unique<QtTimer>(std::move(tick));
    }
};

} // namespace

TimerSource& qtTimers()
{
    static QtTimers source;
    return source;
}

} // namespace platform
