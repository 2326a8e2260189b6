/*
 * Writes brightness values and framebuffer power levels to device files resolved through
 * DeviceRoot. The two write streams are opened once by Intialise, and each setter holds the mutex
 * while it writes. The read and the framebuffer clear open their own streams each time.
 */
#include "hardware/displaybrightness.h"

#include "foundation/logger.h"
#include "hardware/deviceroot.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

DisplayBrightness::DisplayBrightness(Paths paths)
    : m_paths(std::move(paths))
{
}

int DisplayBrightness::Intialise()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int result = 0;
    // The second file is still tried if the first fails; the result is -1 if either one failed.
    m_brightness.open(DeviceRoot::resolve(m_paths.brightness), std::ios::out | std::ios::trunc);
    if (!m_brightness.is_open()) {
        LOGF(LogLevel::Error, "Could not open file '%s'", m_paths.brightness.c_str());
        result = -1;
    }
    m_framebufferPower.open(DeviceRoot::resolve(m_paths.framebufferPower), std::ios::out | std::ios::trunc);
    if (!m_framebufferPower.is_open()) {
        LOGF(LogLevel::Error, "Could not open file '%s'", m_paths.framebufferPower.c_str());
        result = -1;
    }
    return result;
}

int DisplayBrightness::SetBrightness(int rawValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_brightness.is_open()) {
        LOGF(LogLevel::Warning, "Brightness NOT set to: %d because sys-file (\"%s\") not open!", rawValue,
             m_paths.brightness.c_str());
        return -1;
    }
    // The value is written as decimal text with a newline, and flushed so the device sees it at
    // once.
    m_brightness << rawValue << '\n';
    m_brightness.flush();
    return 0;
}

int DisplayBrightness::SetBrightnessPercent(int percent)
{
    // Values above 100 are capped; for example, 50 gives 50 * 255 / 100 = 127, and 100 gives 255.
    return SetBrightness(std::min(percent, 100) * 255 / 100);
}

int DisplayBrightness::SetFbPower(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int level = on ? 0 : 4;
    if (!m_framebufferPower.is_open()) {
        LOGF(LogLevel::Warning, "FbPoser NOT set to: %d, because sys-file not open!", level);
        return -1;
    }
    m_framebufferPower << level << '\n';
    m_framebufferPower.flush();
    return 0;
}

int DisplayBrightness::GetCurrentBrightness()
{
    std::ifstream file(DeviceRoot::resolve(m_paths.currentBrightness));
    if (!file.is_open()) {
        LOGF(LogLevel::Error, "Could not open file '%s'", m_paths.currentBrightness.c_str());
        return -1;
    }
    // At most three characters are read into a zero-filled buffer, so atoi sees a terminated
    // string; "128\n" gives 128. An empty read gives 0, not -1.
    char text[4] = {};
    file.read(text, 3);
    if (file.gcount() <= 0) {
        LOGF(LogLevel::Error, "Could not open file '%s'", m_paths.currentBrightness.c_str());
        return 0;
    }
    return std::atoi(text);
}

int DisplayBrightness::ClearFrameBuffer()
{
    std::ofstream file(DeviceRoot::resolve(m_paths.framebufferDevice),
                       std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file.is_open())
        return -1;
    // 272 rows of 1920 zero bytes (480 pixels of 4 bytes) make 522240 bytes. This path does not
    // take the mutex.
    const std::vector<char> row(1920, 0);
    for (int y = 0; y < 272; ++y)
        file.write(row.data(), std::streamsize(row.size()));
    return 0;
}
