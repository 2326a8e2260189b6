#pragma once

#include <memory>

class Screen;

// A new home screen: the graphical cascade overview of the cascade manager
// when the installation is shown as a cascade, else the main screen. Not
// pushed; the caller does that with priority 10.
std::unique_ptr<Screen> createHomeScreen();
// Hands createHomeScreen to the navigation manager, the main screen's model
// to the screen-model factory (the system overview entry opens it), and the
// installer access tile to the tile factory, and the home layer's QML types
// (the gauges, the triangle, the producer records) to the QML type
// registration.
void registerHomeScreen();
