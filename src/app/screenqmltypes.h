#pragma once

// The QML types the screen layers bring (painted items, objects their pages
// read) reach the engine through here. A screen layer adds the function that
// registers its types (qmlRegisterType, qRegisterMetaType) in its hook, e.g.
// registerHomeScreen; start-up runs every added function once, before the
// entry page loads, and so do the tests that load pages. GUI thread only.
class ScreenQmlTypes
{
public:
    // Adding the same function again changes nothing.
    static void add(void (*registration)());
    // Runs each added function that has not run yet.
    static void registerAll();
};
