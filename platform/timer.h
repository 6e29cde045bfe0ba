#pragma once
// A form's timer. fire() runs one tick at once: the seam that lets tests drive the clock.
#include <functional>
#include <memory>

class QTimer;

namespace platform {

class Timer {
public:
    Timer();
    ~Timer();
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    void fire();
    std::function<void()> Tick;

private:
    void apply();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace platform
