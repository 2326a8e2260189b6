#include "foundation/fontloader.h"

#include "foundation/backgroundthread.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

namespace {

// Where readConfigurationAhead() reads; waited for before the font database
// is first used.
BackgroundThread &configurationReader()
{
    static BackgroundThread reader;
    return reader;
}

// A font stored uncompressed in a registered resource bundle is handed over
// where it lies: reading it as a file would copy the whole font into fresh
// memory first. The bundle stays registered while the program runs.
int addFont(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
            return QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void FontLoader::readConfigurationAhead()
{
    // The configuration becomes the library's current one, which Qt's font
    // database then finds ready.
    configurationReader().start([] { FcInit(); });
}

int FontLoader::loadFont(const QString &path)
{
    configurationReader().finish();
    return addFont(path);
}

int FontLoader::loadFonts(const QString &directory, QStringList &nameFilters)
{
    configurationReader().finish();
    const QDir dir(directory);
    if (!dir.exists())
        return 0;
    // The system's fonts are listed first: a font added while the database
    // is still empty is read once when added and once more when the database
    // is first filled.
    const QFontDatabase systemFonts;
    Q_UNUSED(systemFonts)
    if (nameFilters.isEmpty())
        nameFilters.append(QStringLiteral("*.ttf"));

    int id = 0;
    const QStringList files = dir.entryList(nameFilters, QDir::NoFilter, QDir::Unsorted);
    for (const QString &file : files) {
        id = addFont(dir.absoluteFilePath(file));
        if (id == -1)
            return -1;
    }
    return id;
}
