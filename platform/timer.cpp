/*
 * Wraps a QTimer whose timeout calls fire(), so a real tick and a direct fire() run the same Tick.
 */
#include "platform/timer.h"

#include <QTimer>

namespace platform {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fire(); });
}
Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool e) {
    enabled_ = e;
    apply();
}

// An interval of zero or less stops the timer even when it is enabled.
void Timer::apply() {
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::fire() {
    if (Tick) Tick();
}

} // namespace platform
