#pragma once

#include <fstream>
#include <mutex>
#include <string>

// Device paths of the backlight; this unit has none of its own and writes to
// "/dev/null".
struct DisplayBrightnessPaths
{
    std::string brightness = "/dev/null";
    std::string framebufferPower = "/dev/null";
    std::string framebufferDevice = "/dev/null";
    std::string currentBrightness = "/sys/null";
};

// The driver of the display's backlight and framebuffer power. The
// brightness and framebuffer-power files stay open once initialised; the
// raw brightness is 0 to 255, the framebuffer blank level 0 (on) or 4
// (powered down). Its writes may come from the GUI thread and the display
// thread: they are serialised.
class DisplayBrightness
{
public:
    using Paths = DisplayBrightnessPaths;

    explicit DisplayBrightness(Paths paths = Paths());

    // Opens the brightness and framebuffer-power files: 0 when both are open.
    int Intialise();
    int SetBrightness(int rawValue);
    // Percent of full brightness, 0 to 100.
    int SetBrightnessPercent(int percent);
    int SetFbPower(bool on);
    // The brightness the device reports; -1 when its file is missing.
    int GetCurrentBrightness();
    // Fills the 480 x 272 framebuffer (4 bytes a pixel) with zeros.
    int ClearFrameBuffer();

private:
    Paths m_paths;
    std::ofstream m_brightness;
    std::ofstream m_framebufferPower;
    std::mutex m_mutex;
};
