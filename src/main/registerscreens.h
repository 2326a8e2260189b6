#pragma once

// Hands the layers below what the screen layers make, each through its
// layer's own hook: the menu descriptions, the function-group menu lookup and
// the tiles (menus), the home screen (home), the editors and the screen
// models of each layer, and the QML types the screens paint. The program runs
// it once the process-wide services exist and before the application starts
// up; tests run it to see every screen as the program does.
void registerScreens();
