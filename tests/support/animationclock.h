#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>

// The clock of the thread's animations and QML timers in the test's hand:
// while it lives, they move only when the test advances it, in frames of
// 16 ms, and never on the wall clock. (Qt runs rests, pauses and QML timers
// on a timer of its own, in real time, while nothing else animates; an
// animation of the clock's own keeps the clock going for them too.)
class AnimationClock : public QAnimationDriver
{
public:
    static constexpr int frameMs = 16;

    AnimationClock()
    {
        connect(this, &QAnimationDriver::started, this, [this] { m_startedAt = m_now; });
        install();
        m_keeper.setStartValue(0);
        m_keeper.setEndValue(1);
        m_keeper.setDuration(1000);
        m_keeper.setLoopCount(-1);
        m_keeper.start();
        QCoreApplication::sendPostedEvents();
    }
    ~AnimationClock() override
    {
        m_keeper.stop();
        uninstall();
    }
    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    using QAnimationDriver::advance;

    // Moves the clock on by that many milliseconds, a frame at a time; what
    // was started since the last frame takes part from the next one.
    void advance(int ms)
    {
        while (ms > 0) {
            QCoreApplication::sendPostedEvents();
            const int step = std::min(ms, frameMs);
            m_now += step;
            ms -= step;
            QAnimationDriver::advance();
        }
        QCoreApplication::sendPostedEvents();
    }

    // Since the clock last started, as Qt reads it.
    qint64 elapsed() const override { return m_now - m_startedAt; }

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
    QVariantAnimation m_keeper;
};
