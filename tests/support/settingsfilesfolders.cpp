/*
 * Creates the four folders under root and aborts the process if any cannot be made. It returns an
 * environment whose directory paths point into them, each with a trailing slash.
 */
#include "settingsfilesfolders.h"

#include <QDir>

#include <cstdlib>

SystemConfigurationEnvironment settingsFilesUnder(const QString &root, BusQueryHandler *busQueryHandler,
                                                  std::function<QList<INode *>()> activeNodes)
{
    const QDir folder(root);
    for (const char *name : {"work", "log", "usb", "media"}) {
        if (!folder.mkpath(QLatin1String(name)))
            std::abort();
    }
    SystemConfigurationEnvironment environment;
    environment.activeNodes = std::move(activeNodes);
    environment.busQueryHandler = busQueryHandler;
    // filePath keeps the slash, e.g. root /tmp/x gives /tmp/x/work/.
    environment.workingDirectory = folder.filePath(QStringLiteral("work/"));
    environment.logDirectory = folder.filePath(QStringLiteral("log/"));
    environment.firstExportDirectory = folder.filePath(QStringLiteral("usb/"));
    environment.secondExportDirectory = folder.filePath(QStringLiteral("media/"));
    return environment;
}
