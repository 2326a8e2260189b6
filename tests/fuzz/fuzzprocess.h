#pragma once

// For the targets whose code reads the settings files beside the program or
// writes Qt messages: the files are looked for in a private folder (empty
// until the target writes there), and Qt's messages, which would go to
// standard error among libFuzzer's reports, are dropped.

#include "foundation/jsonsettingsstore.h"

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

// The private folder; set up at the first call.
inline QString quietFuzzProcess()
{
    static const QString folder = [] {
        static QTemporaryDir dir;
        if (!dir.isValid())
            std::abort();
        JsonSettingsStore::setApplicationFolderForTesting(dir.path());
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return dir.path();
    }();
    return folder;
}
