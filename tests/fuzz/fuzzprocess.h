#pragma once

// For the targets whose code reads the settings files beside the program or
// writes Qt messages: the files are looked for in a private folder (empty
// until the target writes there), and Qt's messages, which would go to
// standard error among libFuzzer's reports, are dropped. Files are replaced
// without their syncs: the targets check what a file holds, which a sync
// does not change, and a sync for every input would slow them a hundredfold.

#include "foundation/durablefile.h"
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
        struct UnsyncedCalls : DurableFileCalls
        {
            int fdatasync(int) override { return 0; }
            int fsync(int) override { return 0; }
        };
        static UnsyncedCalls unsynced;
        DurableFileCalls::setForTesting(&unsynced);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return dir.path();
    }();
    return folder;
}
