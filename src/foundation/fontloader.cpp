#include "foundation/fontloader.h"

#include <QDir>
#include <QFontDatabase>

int FontLoader::loadFont(const QString &path)
{
    return QFontDatabase::addApplicationFont(path);
}

int FontLoader::loadFonts(const QString &directory, QStringList &nameFilters)
{
    const QDir dir(directory);
    if (!dir.exists())
        return 0;
    if (nameFilters.isEmpty())
        nameFilters.append(QStringLiteral("*.ttf"));

    int id = 0;
    const QStringList files = dir.entryList(nameFilters, QDir::NoFilter, QDir::Unsorted);
    for (const QString &file : files) {
        id = QFontDatabase::addApplicationFont(dir.absoluteFilePath(file));
        if (id == -1)
            return -1;
    }
    return id;
}
