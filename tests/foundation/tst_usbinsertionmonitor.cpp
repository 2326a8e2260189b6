/*
 * Checks USBInsertionMonitor, which watches a media folder for an entry named sda1. It emits
 * usbInserted or usbRemoved only when that entry's presence changes, whether the entry is a folder
 * or a plain file. The state seen at construction is the baseline. The tests also cover
 * FirmwareUpdateManager as a process-wide instance: its firmware file list is returned by
 * reference, and progress is reported through a signal.
 */
#include "foundation/firmwareupdatemanager.h"
#include "foundation/usbinsertionmonitor.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestUSBInsertionMonitor : public QObject
{
    Q_OBJECT

private slots:
    void stickPresentAtStart();
    void stickAbsentAtStart();
    void otherFolderIsIgnored();
    void firmwareUpdateManager();
};

void TestUSBInsertionMonitor::stickPresentAtStart()
{
    QTemporaryDir media;
    QDir dir(media.path());
    QVERIFY(dir.mkdir(QStringLiteral("sda1")));

    // The monitor starts with sda1 present, so that state is the baseline and nothing is emitted
    // for it.
    USBInsertionMonitor monitor(media.path());
    QSignalSpy inserted(&monitor, &USBInsertionMonitor::usbInserted);
    QSignalSpy removed(&monitor, &USBInsertionMonitor::usbRemoved);

    // A change that leaves sda1 alone says nothing; being reported before
    // the removal, it is known to have been handled once that arrives.
    QVERIFY(dir.mkdir(QStringLiteral("sdb1")));
    QVERIFY(dir.rmdir(QStringLiteral("sda1")));
    QTRY_COMPARE(removed.count(), 1);
    // Creating sdb1 produced no insertion, because only the sda1 entry counts.
    QCOMPARE(inserted.count(), 0);

    QVERIFY(dir.mkdir(QStringLiteral("sda1")));
    QTRY_COMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 1);

    // Checks without a change of sda1 repeat nothing.
    monitor.checkUSBPresence(dir.path());
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 1);
}

void TestUSBInsertionMonitor::stickAbsentAtStart()
{
    QTemporaryDir media;
    QDir dir(media.path());
    // Here the baseline is "absent", so the first appearance of sda1 counts as an insertion.
    USBInsertionMonitor monitor(media.path());
    QSignalSpy inserted(&monitor, &USBInsertionMonitor::usbInserted);
    QSignalSpy removed(&monitor, &USBInsertionMonitor::usbRemoved);

    // A plain file of that name counts as well.
    QFile stick(dir.filePath(QStringLiteral("sda1")));
    QVERIFY(stick.open(QIODevice::WriteOnly));
    stick.close();
    QTRY_COMPARE(inserted.count(), 1);
    QVERIFY(stick.remove());
    QTRY_COMPARE(removed.count(), 1);
    // The removal does not emit a second insertion.
    QCOMPARE(inserted.count(), 1);
}

void TestUSBInsertionMonitor::otherFolderIsIgnored()
{
    QTemporaryDir media;
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir(QStringLiteral("sda1")));
    USBInsertionMonitor monitor(media.path());
    QSignalSpy inserted(&monitor, &USBInsertionMonitor::usbInserted);
    // sda1 in a folder other than the watched one does not count as an insertion.
    monitor.checkUSBPresence(other.path());
    QCOMPARE(inserted.count(), 0);
}

void TestUSBInsertionMonitor::firmwareUpdateManager()
{
    FirmwareUpdateManager &manager = FirmwareUpdateManager::instance();
    // instance always returns the same object.
    QCOMPARE(&FirmwareUpdateManager::instance(), &manager);
    QVERIFY(manager.getFirmwareFiles().isEmpty());

    // The list is the manager's own: what a caller adds stays.
    manager.getFirmwareFiles().append(QStringLiteral("/media/sda1/update.bin"));
    QCOMPARE(FirmwareUpdateManager::instance().getFirmwareFiles(), QStringList {"/media/sda1/update.bin"});
    // The list is cleared again because the manager is shared by everything that runs after this
    // test.
    manager.getFirmwareFiles().clear();

    QSignalSpy progress(&manager, &FirmwareUpdateManager::firmwareUpdateProgress);
    // Both spies on the same signal must see the one emission.
    QSignalSpy second(&manager, &FirmwareUpdateManager::firmwareUpdateProgress);
    manager.updateProgressChanged(QStringLiteral("Writing"), 40);
    for (QSignalSpy *spy : {&progress, &second}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->first().at(0).toString(), QStringLiteral("Writing"));
        QCOMPARE(spy->first().at(1).toInt(), 40);
    }
    manager.startFirmwareUpdate(QStringLiteral("/media/sda1/update.bin"));
    manager.usbInserted();
    // Neither starting an update nor usbInserted emitted further progress here; the count stays at
    // the single emission made above.
    QCOMPARE(progress.count(), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestUSBInsertionMonitor)
#include "tst_usbinsertionmonitor.moc"
