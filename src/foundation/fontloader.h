#pragma once

#include <QString>
#include <QStringList>

// Registers the application's own fonts with Qt before the screens are shown.
class FontLoader
{
public:
    FontLoader() = default;

    // Reads the system's font configuration on a thread of its own, so that
    // the start-up goes on meanwhile; loadFonts() waits for it. Called before
    // anything uses a font.
    static void readConfigurationAhead();

    // The font id, -1 when Qt cannot load the file.
    int loadFont(const QString &path);
    // Registers every file of the directory matching the filters ("*.ttf"
    // when none are given; the caller's list keeps it). The id of the last
    // font registered; 0 when the directory is missing or nothing matches;
    // -1 at the first font Qt cannot load, which ends the loading.
    int loadFonts(const QString &directory, QStringList &nameFilters);
};
