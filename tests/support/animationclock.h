#pragma once

#include <QAbstractAnimation>

#include <algorithm>

// The clock of the thread's animations (Qt Quick's too) in the test's hand:
// while it is installed (its lifetime), a running animation moves only when
// the test advances the clock, in frames of 16 ms. Qt stops the clock while
// nothing but rests (pauses, timers) runs, and waits for the end of such a
// rest on a timer of its own: `running()` tells whether anything moves, that
// is, whether a window would draw frames for the animations.
class AnimationClock : public QAnimationDriver
{
public:
    static constexpr int frameMs = 16;

    AnimationClock()
    {
        connect(this, &QAnimationDriver::started, this, [this] { m_startedAt = m_now; });
        install();
    }
    ~AnimationClock() override { uninstall(); }
    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    bool running() const { return isRunning(); }

    // Moves the clock on by that many milliseconds, a frame at a time; the
    // animations advance at each frame while the clock runs.
    void advance(int ms)
    {
        while (ms > 0) {
            const int step = std::min(ms, frameMs);
            m_now += step;
            ms -= step;
            if (isRunning())
                QAnimationDriver::advance();
        }
    }

    // Since the clock last started, as Qt reads it.
    qint64 elapsed() const override { return m_now - m_startedAt; }

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
};
