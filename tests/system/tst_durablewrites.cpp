/*
 * Checks that each writer the program uses to replace files on disk makes the replacement durable.
 * init points the settings environment and the JSON settings store at a fresh temporary folder.
 * run dispatches on a row's writer name to the single call that exercises it, first preparing any
 * input file with put. RecordingFileCalls captures the file operations made during that call. The
 * test compares the replaced paths, in order, with the row's list and asks durabilityFaults for
 * any missing sync around a rename.
 */
#include "bus/busqueryhandler.h"
#include "bus/simulation_helper.h"
#include "fakebusquery.h"
#include "foundation/jsonsettingsstore.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "settingsfilesfolders.h"
#include "simulationfiles.h"
#include "system/systemconfigurationhelper.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Creates or truncates the file and writes all the bytes; a short write fails the test.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// Every file the program replaces, each by the writer the program uses for
// it: the files named are replaced, each synced before its rename and its
// folder synced after it, before the writer reports success.
class TestDurableWrites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWriterSyncsFileAndFolder_data();
    void everyWriterSyncsFileAndFolder();

private:
    // Runs the writer; the paths it replaces are relative to the folder.
    bool run(const QString &writer);
    // Names in the rows and in run, such as "work/…", "usb/…" and "log/…", resolve under the
    // temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeBusQuery m_bus;
    // Handler routed to the fake bus in init and passed to the settings environment.
    BusQueryHandler m_handler;
};

void TestDurableWrites::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_handler.setBusQuery(&m_bus);
    // Settings files live under the temporary folder, with no nodes listed.
    setSystemConfigurationEnvironment(settingsFilesUnder(m_dir->path(), &m_handler, [] { return QList<INode *>(); }));
    // The JSON store writes under the folder's "work".
    JsonSettingsStore::setApplicationFolderForTesting(path("work"));
}

void TestDurableWrites::cleanup()
{
    // The default environment is restored before the folder is deleted, so nothing keeps paths
    // into it.
    setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    m_dir.reset();
}

bool TestDurableWrites::run(const QString &writer)
{
    if (writer == QLatin1String("settings")) {
        JsonSettingsStore store;
        return store.write(QStringLiteral("PL5VX7"), QStringLiteral("CountrySelected"), QStringLiteral("82"));
    }
    if (writer == QLatin1String("unreadable settings")) {
        // Truncated JSON the store cannot parse; the row expects it to be kept aside as
        // ".unreadable" before the new file is written, and LogCapture holds the messages about
        // it.
        put(path("work/PL5VX7.json"), R"({"CountrySelected":)");
        LogCapture log;
        JsonSettingsStore store;
        return store.write(QStringLiteral("PL5VX7"), QStringLiteral("CountrySelected"), QStringLiteral("82"));
    }
    if (writer == QLatin1String("commissioning"))
        return saveCommissioningSettings();
    if (writer == QLatin1String("simulation settings")) {
        // An earlier export makes the writer keep an ".old" copy before replacing it.
        put(path("usb/simulationsettings"), "earlier");
        return saveSimulationSettings();
    }
    if (writer == QLatin1String("log files")) {
        put(path("log/messages"), "log");
        return copyLogFilesToUsb();
    }
    if (writer == QLatin1String("live simulation file")) {
        // Source for the live file: the first access copies it to live.csv, then the change
        // replaces live.csv again.
        put(path("work/source.csv"), "0,0x0,0,,\n1,0x2001,4,00 00,\n");
        simulation_helper helper(path("work/source.csv").toStdString(), path("work/live.csv").toStdString());
        return helper.setByteArrayVal(1, 0x2001, 4, QByteArray::fromHex("4b01"));
    }
    // An unknown writer name fails QVERIFY(run) in the test.
    return false;
}

void TestDurableWrites::everyWriterSyncsFileAndFolder_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("replaced");
    QTest::newRow("settings") << "settings" << QStringList {"work/PL5VX7.json"};
    QTest::newRow("unreadable settings kept aside")
        << "unreadable settings" << QStringList {"work/PL5VX7.json.unreadable", "work/PL5VX7.json"};
    QTest::newRow("commissioning pair")
        << "commissioning" << QStringList {"work/commissioningextrasettings", "work/commissioningsettings"};
    QTest::newRow("simulation settings, export and its old copy")
        << "simulation settings"
        << QStringList {"work/simulationsettings", "usb/simulationsettings.old", "usb/simulationsettings"};
    QTest::newRow("log files") << "log files" << QStringList {"usb/messages"};
    // The first access copies the source; the change follows.
    QTest::newRow("live simulation file") << "live simulation file" << QStringList {"work/live.csv", "work/live.csv"};
}

void TestDurableWrites::everyWriterSyncsFileAndFolder()
{
    QFETCH(QString, writer);
    QFETCH(QStringList, replaced);
    // Constructed before run, so the recorded calls are those of this writer.
    RecordingFileCalls calls;
    QVERIFY(run(writer));
    QStringList expected;
    for (const QString &name : qAsConst(replaced))
        expected.append(path(name));
    // Order matters: for example, the commissioning extras must be replaced before the main
    // commissioning file.
    QCOMPARE(calls.replaced(), expected);
    const QStringList faults = durabilityFaults(calls.calls());
    // On failure, prints each fault and then the full list of recorded calls.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n') + QStringLiteral("\n\n") + calls.describe()));
}

TAVRINO_TEST_GUILESS_MAIN(TestDurableWrites)
#include "tst_durablewrites.moc"
