#include "foundation/qttimer.h"

QtTimer::QtTimer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The callback may stop or restart this timer, so it runs from a copy.
        if (const std::function<void()> callback = m_callback)
            callback();
    });
}

TimerFactory QtTimer::orDefault(TimerFactory factory)
{
    return factory ? std::move(factory) : TimerFactory(&QtTimer::create);
}

std::unique_ptr<ITimer> QtTimer::create()
{
    return std::make_unique<QtTimer>();
}

void QtTimer::setCallback(std::function<void()> callback)
{
    m_callback = std::move(callback);
}
