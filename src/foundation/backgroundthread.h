#pragma once

#include <functional>
#include <thread>

// Work run on a thread of its own while the caller goes on, and waited for
// later: by the first finish(), or at the latest when the object goes.
class BackgroundThread
{
public:
    BackgroundThread() = default;
    ~BackgroundThread() { finish(); }
    BackgroundThread(const BackgroundThread &) = delete;
    BackgroundThread &operator=(const BackgroundThread &) = delete;

    // Starts the work unless earlier work has not been waited for yet;
    // true when it started.
    bool start(std::function<void()> work)
    {
        if (m_thread.joinable())
            return false;
        m_thread = std::thread(std::move(work));
        return true;
    }
    // True from start() until finish().
    bool pending() const { return m_thread.joinable(); }
    // Waits for the work; at once when there is none.
    void finish()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};
