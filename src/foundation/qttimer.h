#pragma once

#include "foundation/itimer.h"

#include <QTimer>

// The real timer: a QTimer of the current thread.
class QtTimer : public ITimer
{
public:
    QtTimer();

    // The given factory, or one of real timers when it is empty.
    static TimerFactory orDefault(TimerFactory factory);
    static std::unique_ptr<ITimer> create();

    void setCallback(std::function<void()> callback) override;
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    bool isSingleShot() const override { return m_timer.isSingleShot(); }
    void setInterval(int msec) override { m_timer.setInterval(msec); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_callback;
};
