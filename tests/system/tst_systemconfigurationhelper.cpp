/*
 * Tests the system configuration helper's commissioning save and restore, identity matching,
 * simulation export, log copying and factory reset, running against a fake bus and scripted nodes
 * with every settings folder placed in a fresh temporary directory. init installs an environment
 * from settingsFilesUnder whose active-node list is the fixture's m_active, and cleanup clears it
 * again, so each test starts with an empty bus and empty folders. Most tests call installSample,
 * then call the helper's free functions and compare the files they write, the bus writes
 * FakeBusQuery records and the log lines LogCapture collects. RecordingFileCalls and the
 * environment's copyGoesOn hook stop a save or export partway through, and the tests then check
 * what is left on disk.
 */
#include "bus/busqueryhandler.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakebusquery.h"
#include "fakenode.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "scriptednode.h"
#include "settingsfilesfolders.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"
#include "system/systemconfigurationhelper.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using Ids = std::initializer_list<std::pair<uint16_t, uint8_t>>;

// A descriptor table in format 2 (15-byte records) listing the datapoints.
QByteArray table(Ids ids)
{
    // Builds a 4-byte header followed by one 15-byte record per id. For two ids the header is 02
    // 00 02 00: the count as little-endian 16 bits, then the format byte and a zero.
    QByteArray bytes;
    bytes.append(char(ids.size() & 0xFF)).append(char(ids.size() >> 8)).append('\x02').append('\x00');
    for (const auto &id : ids) {
        // The record is all zeros apart from the index, stored little-endian in bytes 2 and 3, and
        // the sub-index in byte 12. For {0x3406, 1} the record holds 06 34 at bytes 2-3 and 01 at
        // byte 12.
        QByteArray record(15, '\0');
        record[2] = char(id.first & 0xFF);
        record[3] = char(id.first >> 8);
        record[12] = char(id.second);
        bytes.append(record);
    }
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so a comparison can tell an absent file
    // from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Returns true only when the file opens and every byte is written. A directory at the path
    // makes the open fail.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// "line/node/0xindex/sub-index=hex;" for each write, in order.
QString describe(const QList<FakeBusQuery::Write> &writes)
{
    QString result;
    for (const FakeBusQuery::Write &write : writes)
        result += QStringLiteral("%1/%2/0x%3/%4=%5;")
                      .arg(write.address.line)
                      .arg(write.address.node)
                      .arg(write.address.index, 0, 16)
                      .arg(write.address.subIndex)
                      .arg(QString::fromLatin1(write.value.toHex()));
    return result;
}

QString describe(const SettingsMismatches &mismatches)
{
    QString result;
    // Prints "number:name;" for each mismatch. In the expectations below, 0 marks a present device
    // that no saved one matched, and 1 marks a saved device that was not found.
    for (const auto &mismatch : mismatches)
        result += QStringLiteral("%1:%2;").arg(mismatch.first).arg(QString::fromStdString(mismatch.second));
    return result;
}

// The rotary setting defaults to 0xFF, which the saved identity files show as 255 for devices
// without one.
NodeIdentity identity(uint8_t address, uint16_t deviceType, const char *name, uint8_t rotary = 0xFF)
{
    NodeIdentity result;
    result.address = address;
    result.deviceType = deviceType;
    result.rotaryButtonSetting = rotary;
    result.displayName = name;
    return result;
}

// A node that records its factory resets and answers each at once.
class ResettableNode : public FakeNode
{
public:
    // Unlike ScriptedNode, this node is not backed by the fake bus. It only overrides activity and
    // the factory reset.
    ResettableNode(uint8_t nodeId, bool active) : FakeNode(0, nodeId), active(active) {}
    bool isActive() const override { return active; }
    // Counts the reset before answering. The callback gets 6 when the node accepts and 21 when it
    // refuses, and the return value tells the caller which of the two happened.
    bool factoryReset(ReplyCallback callback) override
    {
        ++resets;
        if (callback)
            callback(accepts ? 6 : 21);
        return accepts;
    }
    // Inactive nodes are expected never to be asked for a reset.
    bool active;
    // Set to false to make the node refuse the reset.
    bool accepts = true;
    int resets = 0;
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry identity vectors in matching_data.
Q_DECLARE_METATYPE(std::vector<NodeIdentity>)

// The settings files of the installation, over nodes on a fake bus, with
// every directory in a temporary folder.
class TestSystemConfigurationHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void commissioningSave();
    void failedSaveKeepsTheLastGoodFiles();
    void settingsExist_data();
    void settingsExist();
    void cutSaveLeavesAWholeOrRefusedPair_data();
    void cutSaveLeavesAWholeOrRefusedPair();

    void restoreWithoutFile();
    void restoreAfterSaveFindsMovedDevice();
    void restoreWithGoneDevice();
    void restoreValidatesAndReportsWrites_data();
    void restoreValidatesAndReportsWrites();
    void matching_data();
    void matching();

    void simulationSave();
    void exportSimulation_data();
    void exportSimulation();
    void copyFileKeepsOneOldCopy();
    void interruptedExportLeavesAWholeFile_data();
    void interruptedExportLeavesAWholeFile();
    void logFiles();
    void factoryReset();

private:
    // m_nodes owns the node until cleanup, so the returned pointer stays valid for the whole test.
    // A node reaches the helper only after the caller appends it to m_active.
    ScriptedNode *addNode(uint8_t line, uint8_t nodeId)
    {
        m_nodes.push_back(std::make_unique<ScriptedNode>(&m_handler, line, nodeId));
        return m_nodes.back().get();
    }
    // Stores the value on the fake bus, where the helper's reads through m_handler find it.
    void set(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        m_bus.setValue(line, node, index, subIndex, value);
    }
    void setHex(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const char *hexValue)
    {
        set(line, node, index, subIndex, QByteArray::fromHex(hexValue));
    }
    // Gives root/directory, or root/directory/name when a name is passed. Tests write into "work",
    // "usb" and "log" without creating them, so they rely on the environment from init having
    // those folders in place.
    QString path(const char *directory, const char *name = nullptr) const
    {
        const QString folder = m_root->path() + QLatin1Char('/') + QLatin1String(directory);
        return name ? folder + QLatin1Char('/') + QLatin1String(name) : folder;
    }
    // The sample installation of these tests: a boiler at node 1 and a mixer
    // at node 2 of line 0, a device without anything at node 1 of line 1.
    void installSample();

    // Holds every datapoint value and records each write and read hook in order. It is reset at
    // the start of every test.
    FakeBusQuery m_bus;
    // Routes node queries to m_bus. It is wired up once, in initTestCase.
    BusQueryHandler m_handler;
    std::vector<std::unique_ptr<ScriptedNode>> m_nodes;
    // The environment's lambda returns this list on every call, so a change made during a test
    // takes effect at the helper's next call.
    QList<INode *> m_active;
    // Recreated in init and removed in cleanup, so every test gets empty folders.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestSystemConfigurationHelper::initTestCase()
{
    // Points the object dictionary at the test's settingsfiles.xml for the whole test case.
    // cleanupTestCase calls it again without an argument to undo this.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/settingsfiles.xml"));
    m_handler.setBusQuery(&m_bus);
}

void TestSystemConfigurationHelper::cleanupTestCase()
{
    // Drops the environment, whose lambda captures this fixture, before the dictionary is reset.
    setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
    ObjectDictionaryHelper::resetForTesting();
}

void TestSystemConfigurationHelper::init()
{
    // Clears the values and records a previous test left on the bus.
    m_bus.reset();
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The lambda reads m_active through this at each call, rather than copying the list now.
    setSystemConfigurationEnvironment(settingsFilesUnder(m_root->path(), &m_handler, [this] { return m_active; }));
}

void TestSystemConfigurationHelper::cleanup()
{
    // The environment goes first and the node pointers in m_active next, so that nothing still
    // lists nodes when m_nodes destroys them.
    setSystemConfigurationEnvironment(SystemConfigurationEnvironment());
    m_active.clear();
    m_nodes.clear();
    m_root.reset();
}

void TestSystemConfigurationHelper::installSample()
{
    // Boiler: identity and name, no menu tables; the master of line 0.
    m_active.append(addNode(0, 1));
    // The device type is read little-endian: 01 1a gives 0x1A01, which the identity file shows as
    // 6657.
    setHex(0, 1, 0x2001, 2, "011a");
    set(0, 1, 0x300F, 0, nulTerminated("Boiler"));
    // 0x5097 is the rotary setting. 0x1a appears as 26 in the identity file and is appended to the
    // name, giving "Boiler - 1A".
    setHex(0, 1, 0x5097, 0, "1a");
    setHex(0, 1, 0x2222, 0, "3412");
    // 0x1018 and 0x1F85 are each a count at sub-index 0 followed by entries. 0x1F85 lists the
    // line's nodes 1 and 2, which the simulation save leaves out of the master's block because
    // both are active.
    setHex(0, 1, 0x1018, 0, "03");
    setHex(0, 1, 0x1018, 1, "11110000");
    setHex(0, 1, 0x1018, 2, "2200");
    setHex(0, 1, 0x1018, 3, "33");
    setHex(0, 1, 0x1F85, 0, "02");
    setHex(0, 1, 0x1F85, 1, "01");
    setHex(0, 1, 0x1F85, 2, "02");

    // Mixer: menu tables in the format the choice at 0x502C selects.
    m_active.append(addNode(0, 2));
    // 05 1b gives device type 6917. With no 0x5097 the rotary is 255 and the name stays plain
    // "Mixer".
    setHex(0, 2, 0x2001, 2, "051b");
    set(0, 2, 0x300F, 0, nulTerminated("Mixer"));
    // The choice at sub-index 1 is what the save is expected to write to 0x502D before reading
    // tables. The commissioning test expects 02 here, and 00 for nodes without a choice.
    setHex(0, 2, 0x502C, 0, "01");
    setHex(0, 2, 0x502C, 1, "02");
    set(0, 2, 0x502B, 3, table({{0x3406, 1}, {0x3401, 0}}));
    set(0, 2, 0x502B, 1, table({{0x3401, 0}, {0x3404, 2}, {0x3499, 0}}));
    set(0, 2, 0x502B, 8, table({{0x3405, 2}}));
    set(0, 2, 0x502B, 13, table({{0x3480, 0}}));
    // 0x3406 and 0x3405 each carry a count at sub-index 0. Only 0x3405's count is expected in the
    // simulation file.
    setHex(0, 2, 0x3406, 0, "01");
    setHex(0, 2, 0x3406, 1, "06");
    setHex(0, 2, 0x3401, 0, "c800");
    setHex(0, 2, 0x3404, 2, "05a0");
    setHex(0, 2, 0x3405, 0, "02");
    setHex(0, 2, 0x3405, 2, "2a");
    setHex(0, 2, 0x3480, 0, "10000000");
    // 0x3407 is in none of the tables, yet the simulation save is expected to include it.
    setHex(0, 2, 0x3407, 0, "01");
    setHex(0, 2, 0x3407, 1, "07");
    // Hidden-group datapoints. 0x2230 is saved as a whole array, count included.
    setHex(0, 2, 0x2222, 0, "2222");
    setHex(0, 2, 0x2230, 0, "01");
    setHex(0, 2, 0x2230, 1, "30");
    m_nodes.back()->addFunctionUnit(new SimpleFunctionUnit(m_nodes.back().get(), 0x0110));

    // Master of line 1, known by its node list only.
    m_active.append(addNode(1, 1));
    setHex(1, 1, 0x1F85, 0, "01");
    setHex(1, 1, 0x1F85, 1, "81");
}

void TestSystemConfigurationHelper::commissioningSave()
{
    installSample();
    // The node's format is selected before any of its tables is read.
    QList<bool> formatSelectedFirst;
    // Each read of a 0x502B table records whether the bus's most recent write was the 0x502D
    // selection for that same node.
    m_bus.onRead = [&](const FakeBusQuery::Address &a) {
        if (a.index == 0x502B)
            formatSelectedFirst.append(!m_bus.writes.isEmpty()
                                       && m_bus.writes.last().address
                                              == FakeBusQuery::Address {a.line, a.node, 0x502D, 0});
    };
    LogCapture log;

    QVERIFY(saveCommissioningSettings());

    // Table 1 repeats 0x3401 of table 3; 0x3499 reads back nothing; the
    // signal table (8) is not a setting.
    QCOMPARE(readFile(path("work", "commissioningsettings")),
             QByteArray("0,0x0000,0,1, ,\n"
                        "0,0x0000,0,1, ,\n"
                        "2,0x3401,0,c8 00, ,\n"
                        "2,0x3404,2,05 a0, ,\n"
                        "2,0x3406,1,06, ,\n"
                        "0,0x0000,0,1, ,\n"));
    // The identities end in the digest of the settings saved with them.
    QCOMPARE(readFile(path("work", "commissioningextrasettings")),
             QByteArray("1,6657,26,Boiler - 1A\n"
                        "2,6917,255,Mixer\n"
                        "129,0,255,\n")
                 + settingsDigestLine(readFile(path("work", "commissioningsettings"))));
    // This single log line comes from 0x3499, which has no value on the bus.
    QCOMPARE(log.linesContaining(QStringLiteral("Size of byte array is invalid, size: 0")).size(), 1);
    QCOMPARE(describe(m_bus.writes), QString("0/1/0x502d/0=00;0/2/0x502d/0=02;1/1/0x502d/0=00;"));
    // All nine table reads must follow the selection, not just the mixer's four tables.
    QCOMPARE(formatSelectedFirst.size(), 9);
    QVERIFY(!formatSelectedFirst.contains(false));
    // Exactly two files remain, so no temporary or partial file is left behind.
    QVERIFY(QDir(path("work")).entryList(QDir::Files).size() == 2);
}

void TestSystemConfigurationHelper::failedSaveKeepsTheLastGoodFiles()
{
    installSample();
    QVERIFY(writeFile(path("work", "commissioningsettings"), "old settings\n"));
    // The identity file cannot be written: neither file changes.
    QVERIFY(QDir(path("work")).mkdir(QStringLiteral("commissioningextrasettings")));
    LogCapture log;
    QVERIFY(!saveCommissioningSettings());
    QCOMPARE(readFile(path("work", "commissioningsettings")), QByteArray("old settings\n"));
    QVERIFY(log.contains(QStringLiteral("Cannot write")));
    // Only the old settings file is there, so the failed save left nothing else in the folder.
    QVERIFY(QDir(path("work")).entryList(QDir::Files).size() == 1);

    // Nor does a simulation save into a folder that is not there.
    SystemConfigurationEnvironment environment = systemConfigurationEnvironment();
    // The folder does not exist, so the simulation save fails before anything reaches "usb".
    environment.workingDirectory = path("none") + QLatin1Char('/');
    setSystemConfigurationEnvironment(environment);
    QVERIFY(!saveSimulationSettings());
    QVERIFY(QDir(path("usb")).isEmpty());
}

void TestSystemConfigurationHelper::settingsExist_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<bool>("identities");
    QTest::newRow("none") << false << false;
    QTest::newRow("settings only") << true << false;
    QTest::newRow("identities only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestSystemConfigurationHelper::settingsExist()
{
    QFETCH(bool, settings);
    QFETCH(bool, identities);
    // Empty files are enough: the helper should report settings as existing only when both files
    // are present.
    if (settings)
        QVERIFY(writeFile(path("work", "commissioningsettings"), ""));
    if (identities)
        QVERIFY(writeFile(path("work", "commissioningextrasettings"), ""));
    QCOMPARE(commissioningSettingsExist(), settings && identities);
}

void TestSystemConfigurationHelper::cutSaveLeavesAWholeOrRefusedPair_data()
{
    QTest::addColumn<bool>("earlierSave");
    QTest::newRow("over an earlier save") << true;
    QTest::newRow("first save") << false;
}

// A power cut between any two system calls of a save leaves both files old,
// both new, or a pair that is refused: never settings restored onto the
// devices another save found.
void TestSystemConfigurationHelper::cutSaveLeavesAWholeOrRefusedPair()
{
    QFETCH(bool, earlierSave);
    const QString settingsPath = path("work", "commissioningsettings");
    const QString identityPath = path("work", "commissioningextrasettings");
    installSample();
    const QByteArray missing("<missing>");
    // Matches readFile's sentinel, so in the first-save case "old" means that neither file exists.
    QByteArray oldSettings = missing;
    QByteArray oldIdentities = missing;
    if (earlierSave) {
        QVERIFY(saveCommissioningSettings());
        oldSettings = readFile(settingsPath);
        oldIdentities = readFile(identityPath);
    }
    // A setting and the boiler's identity change.
    setHex(0, 2, 0x3401, 0, "c900");
    setHex(0, 1, 0x5097, 0, "1b");
    int callCount = 0;
    {
        // An uncut save, run only to count its file-system calls. The loop below then cuts once at
        // each call index.
        RecordingFileCalls whole;
        QVERIFY(saveCommissioningSettings());
        callCount = whole.calls().size();
    }
    const QByteArray newSettings = readFile(settingsPath);
    const QByteArray newIdentities = readFile(identityPath);
    QVERIFY(newSettings != oldSettings && newIdentities != oldIdentities);

    int parted = 0;
    for (int cut = 0; cut < callCount; ++cut) {
        const QString at = QStringLiteral("cut at call %1").arg(cut);
        // Every iteration starts again from the same disk state: an empty folder, or the earlier
        // pair.
        QDir(path("work")).removeRecursively();
        QVERIFY(QDir().mkpath(path("work")));
        if (earlierSave) {
            QVERIFY(writeFile(settingsPath, oldSettings));
            QVERIFY(writeFile(identityPath, oldIdentities));
        }
        bool saved = false;
        {
            RecordingFileCalls calls;
            calls.cutAt(cut);
            // Keeps the errors of the cut save out of the log that the refused restore checks.
            LogCapture quiet;
            saved = saveCommissioningSettings();
        }
        const QByteArray settings = readFile(settingsPath);
        const QByteArray identities = readFile(identityPath);
        QVERIFY2(settings == oldSettings || settings == newSettings, qPrintable(at));
        QVERIFY2(identities == oldIdentities || identities == newIdentities, qPrintable(at));
        const bool bothNew = settings == newSettings && identities == newIdentities;
        // The save may report success only when both new files are on disk.
        QVERIFY2(!saved || bothNew, qPrintable(at));
        // A pair that is consistent, both old or both new, needs no further checks.
        if (bothNew || (settings == oldSettings && identities == oldIdentities))
            continue;

        // A mixed pair must be refused without a single bus write. After an earlier save the
        // digest line shows the mismatch. On a first save only one file exists, so no settings are
        // found.
        ++parted;
        LogCapture log;
        m_bus.clearRecords();
        SettingsMismatches mismatches;
        QVERIFY2(!resetToCommissioningSettings(mismatches), qPrintable(at));
        QVERIFY(m_bus.writes.isEmpty());
        if (earlierSave) {
            QCOMPARE(log.linesContaining(QStringLiteral("are not of the same save")).size(), 1);
        } else {
            QVERIFY(!commissioningSettingsExist());
            QCOMPARE(log.linesContaining(QStringLiteral("No commissioning setting found.")).size(), 1);
        }
    }
    // Cuts between the two renames part the pair on disk.
    QVERIFY(parted > 0);
}

void TestSystemConfigurationHelper::restoreWithoutFile()
{
    installSample();
    // Only the identity file exists. The restore has to fail with an error and leave the bus and
    // the mismatches untouched.
    QVERIFY(writeFile(path("work", "commissioningextrasettings"), "1,6657,26,Boiler - 1A\n"));
    LogCapture log;
    SettingsMismatches mismatches;
    QVERIFY(!resetToCommissioningSettings(mismatches));
    const QStringList lines = log.linesContaining(QStringLiteral("No commissioning setting found."));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QLatin1String("ERROR")));
    QVERIFY(m_bus.writes.isEmpty());
    QVERIFY(mismatches.empty());
}

void TestSystemConfigurationHelper::restoreAfterSaveFindsMovedDevice()
{
    // Two identical mixers, one named with a comma; both move to line 1.
    m_active.append(addNode(0, 2));
    m_active.append(addNode(0, 3));
    for (uint8_t node : {2, 3}) {
        setHex(0, node, 0x2001, 2, "051b");
        set(0, node, 0x300F, 0, nulTerminated("Mixer, left"));
        set(0, node, 0x502B, 2, table({{0x3401, 0}}));
    }
    setHex(0, 2, 0x3401, 0, "0200");
    setHex(0, 3, 0x3401, 0, "0300");
    QVERIFY(saveCommissioningSettings());
    // The name goes into the file as it is, comma included, as the last column.
    QVERIFY(readFile(path("work", "commissioningextrasettings"))
                .startsWith("2,6917,255,Mixer, left\n3,6917,255,Mixer, left\ncommissioningsettings sha256 "));

    m_active.clear();
    m_active.append(addNode(1, 5));
    m_active.append(addNode(1, 4));
    for (uint8_t node : {4, 5}) {
        setHex(1, node, 0x2001, 2, "051b");
        set(1, node, 0x300F, 0, nulTerminated("Mixer, left"));
    }
    // Clears the 0x502D writes made by the save, so that only the restore's writes get compared.
    m_bus.clearRecords();
    SettingsMismatches mismatches;
    QVERIFY(resetToCommissioningSettings(mismatches));
    QCOMPARE(describe(mismatches), QString());
    // Each saved device onto a device of its own, in the order present.
    QCOMPARE(describe(m_bus.writes), QString("1/5/0x3401/0=0200;1/4/0x3401/0=0300;"));
}

void TestSystemConfigurationHelper::restoreWithGoneDevice()
{
    installSample();
    // Three node blocks, and the middle one belongs to saved address 5.
    QVERIFY(writeFile(path("work", "commissioningsettings"),
                      "0,0x0000,0,1, ,\n1,0x3401,0,c8 00, ,\n"
                      "0,0x0000,0,1, ,\n5,0x3401,0,aa 00, ,\n5,0x3402,0,01, ,\n"
                      "0,0x0000,0,1, ,\n2,0x3404,2,05 a1, ,\n"));
    QVERIFY(writeFile(path("work", "commissioningextrasettings"),
                      "1,6657,26,Boiler - 1A\n5,1,255,Gone\n2,6917,255,Mixer\n"));
    // The restore should skip the gone device's rows, still write the other two devices and return
    // false. Dropping the line-1 master leaves no extra present device, so the only mismatch is
    // the gone one.
    m_active.removeLast(); // line 1 is empty now
    SettingsMismatches mismatches;
    QVERIFY(!resetToCommissioningSettings(mismatches));
    QCOMPARE(describe(mismatches), QString("1:Gone;"));
    QCOMPARE(describe(m_bus.writes), QString("0/1/0x3401/0=c800;0/2/0x3404/2=05a1;"));
}

void TestSystemConfigurationHelper::restoreValidatesAndReportsWrites_data()
{
    QTest::addColumn<bool>("failWrite");
    QTest::newRow("all written") << false;
    QTest::newRow("a write fails") << true;
}

void TestSystemConfigurationHelper::restoreValidatesAndReportsWrites()
{
    QFETCH(bool, failWrite);
    installSample();
    // Both rows target the boiler, which has neither datapoint on the bus.
    QVERIFY(writeFile(path("work", "commissioningsettings"),
                      "0,0x0000,0,1, ,\n1,0x3401,0,c8 00, ,\n1,0x3404,2,05 a0, ,\n"));
    QVERIFY(writeFile(path("work", "commissioningextrasettings"),
                      "1,6657,26,Boiler - 1A\n2,6917,255,Mixer\n129,0,255,\n"));
    if (failWrite)
        m_bus.failWritesOf(0, 1, 0x3401, 0);
    LogCapture log;
    SettingsMismatches mismatches;
    QCOMPARE(resetToCommissioningSettings(mismatches), !failWrite);
    QVERIFY(mismatches.empty());

    // The boiler has neither datapoint now: logged, and written all the same.
    QCOMPARE(log.linesContaining(QStringLiteral("error validating node 1 index 0x3401 subindex 0")).size(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("error validating node 1 index 0x3404 subindex 2")).size(), 1);
    // A failed write stops nothing and is reported.
    QCOMPARE(describe(m_bus.writes), QString("0/1/0x3401/0=c800;0/1/0x3404/2=05a0;"));
    QCOMPARE(m_bus.value(0, 1, 0x3404, 2), QByteArray::fromHex("05a0"));
    // A failed write leaves the fake bus without a value at that address.
    QCOMPARE(m_bus.value(0, 1, 0x3401, 0), failWrite ? QByteArray() : QByteArray::fromHex("c800"));
    QCOMPARE(log.linesContaining(QStringLiteral("Cannot restore node 1 index 0x3401 subindex 0")).size(),
             failWrite ? 1 : 0);
}

void TestSystemConfigurationHelper::matching_data()
{
    QTest::addColumn<std::vector<NodeIdentity>>("saved");
    QTest::addColumn<std::vector<NodeIdentity>>("present");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<QString>("mismatches");

    // Matching compares the device type, the rotary setting and the name, not the address. Each
    // row gives the expected map as "saved>present;".
    const NodeIdentity boiler = identity(1, 0x1A01, "Boiler - 1A", 0x1A);
    const NodeIdentity mixer = identity(2, 0x1B05, "Mixer");
    const NodeIdentity heatPump = identity(129, 0x2C01, "Heat pump");
    // Copies an identity with a new address, to build equal devices at different places.
    auto at = [](NodeIdentity id, uint8_t address) {
        id.address = address;
        return id;
    };

    QTest::newRow("all found") << std::vector<NodeIdentity> {boiler, mixer} << std::vector<NodeIdentity> {mixer, boiler}
                               << "1>1;2>2;" << "";
    QTest::newRow("saved device gone") << std::vector<NodeIdentity> {boiler, mixer} << std::vector<NodeIdentity> {boiler}
                                       << "1>1;" << "1:Mixer;";
    QTest::newRow("extra device") << std::vector<NodeIdentity> {boiler} << std::vector<NodeIdentity> {boiler, heatPump}
                                  << "1>1;" << "0:Heat pump;";
    QTest::newRow("more saved than present: extras not listed")
        << std::vector<NodeIdentity> {boiler, mixer} << std::vector<NodeIdentity> {heatPump} << ""
        << "1:Boiler - 1A;1:Mixer;";
    QTest::newRow("missing ones come after extra ones")
        << std::vector<NodeIdentity> {mixer} << std::vector<NodeIdentity> {heatPump, boiler} << ""
        << "0:Heat pump;0:Boiler - 1A;1:Mixer;";
    // A device found at another address maps there: saved 2 becomes present 130.
    QTest::newRow("moved device") << std::vector<NodeIdentity> {mixer} << std::vector<NodeIdentity> {at(mixer, 130)}
                                  << "2>130;" << "";
    // A different rotary setting counts as a different device, so the present one is listed as
    // extra (0) and the saved one as missing (1).
    QTest::newRow("rotary setting differs")
        << std::vector<NodeIdentity> {boiler} << std::vector<NodeIdentity> {identity(1, 0x1A01, "Boiler - 1A", 0x1B)}
        << "" << "0:Boiler - 1A;1:Boiler - 1A;";
    QTest::newRow("device type differs") << std::vector<NodeIdentity> {mixer}
                                         << std::vector<NodeIdentity> {identity(2, 0x1B06, "Mixer")} << ""
                                         << "0:Mixer;1:Mixer;";
    // When equal devices are found at their own addresses they keep them. Otherwise they are
    // paired in the order given.
    QTest::newRow("equal devices each to their own")
        << std::vector<NodeIdentity> {at(mixer, 3), at(mixer, 5)} << std::vector<NodeIdentity> {at(mixer, 5), at(mixer, 3)}
        << "3>3;5>5;" << "";
    QTest::newRow("equal devices moved, one to one")
        << std::vector<NodeIdentity> {at(mixer, 3), at(mixer, 5)} << std::vector<NodeIdentity> {at(mixer, 7), at(mixer, 9)}
        << "3>7;5>9;" << "";
    QTest::newRow("one of two equal devices stays, the other moved")
        << std::vector<NodeIdentity> {at(mixer, 3), at(mixer, 5)} << std::vector<NodeIdentity> {at(mixer, 9), at(mixer, 5)}
        << "3>9;5>5;" << "";
    QTest::newRow("two equal saved, one present")
        << std::vector<NodeIdentity> {at(mixer, 3), at(mixer, 5)} << std::vector<NodeIdentity> {at(mixer, 5)} << "5>5;"
        << "1:Mixer;";
    QTest::newRow("one saved, two equal present")
        << std::vector<NodeIdentity> {at(mixer, 5)} << std::vector<NodeIdentity> {at(mixer, 3), at(mixer, 5)} << "5>5;"
        << "0:Mixer;";
}

void TestSystemConfigurationHelper::matching()
{
    QFETCH(std::vector<NodeIdentity>, saved);
    QFETCH(std::vector<NodeIdentity>, present);
    QFETCH(QString, addresses);
    QFETCH(QString, mismatches);
    SettingsMismatches foundMismatches;
    // Filled by matchNodeIdentities and printed below as key>value entries, in the map's own
    // iteration order.
    NodeAddressMap map;
    matchNodeIdentities(saved, present, foundMismatches, map);
    QString mapped;
    for (const auto &entry : map)
        mapped += QStringLiteral("%1>%2;").arg(entry.first).arg(entry.second);
    QCOMPARE(mapped, addresses);
    QCOMPARE(describe(foundMismatches), mismatches);
}

void TestSystemConfigurationHelper::simulationSave()
{
    installSample();
    LogCapture log;
    // The simulation file has to be written to "work" and copied to "usb". Because "usb" exists,
    // "media" stays empty.
    QVERIFY(saveSimulationSettings());

    const QByteArray expected =
        // Line 0's master without the sub-indexes 1 and 2 (active nodes 1, 2).
        "0,0x0000,0,1, ,\n"
        "1,0x1018,0,03, ,\n"
        "1,0x1018,3,33, ,\n"
        "1,0x1f85,0,02, ,\n"
        // Line 1's master without sub-index 1 (active node 1).
        "0,0x0000,0,1, ,\n"
        "129,0x1f85,0,01, ,\n"
        // The boiler: hidden groups, every sub-index of 0x1018 and 0x1F85.
        "0,0x0000,0,1, ,\n"
        "1,0x1018,0,03, ,\n"
        "1,0x1018,1,11 11 00 00, ,\n"
        "1,0x1018,2,22 00, ,\n"
        "1,0x1018,3,33, ,\n"
        "1,0x1f85,0,02, ,\n"
        "1,0x1f85,1,01, ,\n"
        "1,0x1f85,2,02, ,\n"
        "1,0x2222,0,34 12, ,\n"
        "1,0x300f,0,42 6f 69 6c 65 72 00, ,\n"
        "1,0x5097,0,1a, ,\n"
        // The mixer: hidden groups (an array whole), its settings, signals and
        // counters, 0x3405's count before its first listed sub-index, and its
        // unit's datapoints; 0x3406 is first in the tables and gets no count.
        "0,0x0000,0,1, ,\n"
        "2,0x2222,0,22 22, ,\n"
        "2,0x2230,0,01, ,\n"
        "2,0x2230,1,30, ,\n"
        "2,0x300f,0,4d 69 78 65 72 00, ,\n"
        "2,0x3401,0,c8 00, ,\n"
        "2,0x3404,2,05 a0, ,\n"
        "2,0x3405,0,02, ,\n"
        "2,0x3405,2,2a, ,\n"
        "2,0x3406,1,06, ,\n"
        "2,0x3407,0,01, ,\n"
        "2,0x3407,1,07, ,\n"
        "2,0x3480,0,10 00 00 00, ,\n"
        // Line 1's master again, as a node of its own.
        "0,0x0000,0,1, ,\n"
        "129,0x1f85,0,01, ,\n"
        "129,0x1f85,1,81, ,\n";
    // Unlike the commissioning file, this file has blocks for each line's master first, then for
    // every active node, hidden groups included.
    QCOMPARE(readFile(path("work", "simulationsettings")), expected);
    QCOMPARE(readFile(path("usb", "simulationsettings")), expected);
    QVERIFY(QDir(path("media")).isEmpty());
}

void TestSystemConfigurationHelper::exportSimulation_data()
{
    QTest::addColumn<bool>("firstThere");
    QTest::addColumn<bool>("secondThere");
    QTest::addColumn<bool>("exported");
    QTest::newRow("USB stick") << true << true << true;
    QTest::newRow("no stick: the second directory") << false << true << true;
    QTest::newRow("neither") << false << false << false;
}

void TestSystemConfigurationHelper::exportSimulation()
{
    QFETCH(bool, firstThere);
    QFETCH(bool, secondThere);
    QFETCH(bool, exported);
    // "usb" is the first target and "media" the second. The export is expected to write only to
    // the first one that exists.
    if (!firstThere)
        QVERIFY(QDir(path("usb")).removeRecursively());
    if (!secondThere)
        QVERIFY(QDir(path("media")).removeRecursively());
    QVERIFY(writeFile(path("work", "simulationsettings"), "rows\n"));
    LogCapture log;

    QCOMPARE(exportSimulationSettingsToUsb(), exported);
    QCOMPARE(readFile(path("usb", "simulationsettings")), firstThere ? QByteArray("rows\n") : QByteArray("<missing>"));
    QCOMPARE(readFile(path("media", "simulationsettings")),
             !firstThere && secondThere ? QByteArray("rows\n") : QByteArray("<missing>"));
    // A failed export is logged exactly once. A successful one logs nothing about copying.
    QCOMPARE(log.linesContaining(QStringLiteral("Cannot copy")).size(), exported ? 0 : 1);
}

void TestSystemConfigurationHelper::copyFileKeepsOneOldCopy()
{
    const std::string source = path("work", "source").toStdString();
    const std::string target = path("usb", "target").toStdString();
    const QString targetPath = QString::fromStdString(target);

    // With no source file the copy fails and creates no target.
    QVERIFY(!copyFile(source, target));
    QVERIFY(!QFile::exists(targetPath));

    QVERIFY(writeFile(QString::fromStdString(source), "first"));
    QVERIFY(copyFile(source, target));
    QCOMPARE(readFile(targetPath), QByteArray("first"));
    QVERIFY(!QFile::exists(targetPath + ".old"));

    // An existing target moves aside; a stale old copy does not block that.
    for (const char *content : {"second", "third"}) {
        const QByteArray before = readFile(targetPath);
        QVERIFY(writeFile(QString::fromStdString(source), content));
        QVERIFY(copyFile(source, target));
        QCOMPARE(readFile(targetPath), QByteArray(content));
        QCOMPARE(readFile(targetPath + ".old"), before);
    }

    // Links a stick holds under either name are replaced, never written
    // through.
    const QString outside = path("work", "outside");
    QVERIFY(QFile::remove(targetPath + ".old"));
    // ".old" is a link to a file that does not exist. The copy must replace the link with a
    // regular file and never create "outside".
    QVERIFY(QFile::link(outside, targetPath + ".old"));
    QVERIFY(copyFile(source, target));
    QVERIFY(!QFile::exists(outside));
    QVERIFY(!QFileInfo(targetPath + ".old").isSymLink());
    // The source still holds "third" from the loop, so both the target and ".old" read "third"
    // here.
    QCOMPARE(readFile(targetPath + ".old"), QByteArray("third"));

    QVERIFY(QFile::remove(targetPath));
    QVERIFY(QFile::link(outside, targetPath));
    QVERIFY(copyFile(source, target));
    QVERIFY(!QFile::exists(outside));
    QVERIFY(!QFileInfo(targetPath).isSymLink());
    QCOMPARE(readFile(targetPath), QByteArray("third"));
}

void TestSystemConfigurationHelper::interruptedExportLeavesAWholeFile_data()
{
    // A null array means there is no earlier export. An empty array would mean an export that is
    // present but empty.
    QTest::addColumn<QByteArray>("earlier"); // null: no export on the stick yet
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("old"); // what the ".old" name then holds
    const QByteArray missing("<missing>");
    const int written = int(CopyStep::NewCopyWritten);
    const int kept = int(CopyStep::OldCopyKept);
    // Dying once the new copy is written leaves the exported name as before and no ".old". Dying
    // once the old copy is kept leaves the earlier content under both names.
    QTest::newRow("new copy written") << QByteArray("earlier\n") << written << missing;
    QTest::newRow("old copy kept") << QByteArray("earlier\n") << kept << QByteArray("earlier\n");
    QTest::newRow("first export, new copy written") << QByteArray() << written << missing;
    QTest::newRow("first export, old copy kept") << QByteArray() << kept << missing;
}

void TestSystemConfigurationHelper::interruptedExportLeavesAWholeFile()
{
    QFETCH(QByteArray, earlier);
    QFETCH(int, step);
    QFETCH(QByteArray, old);
    const QString exported = path("usb", "simulationsettings");
    if (!earlier.isNull())
        QVERIFY(writeFile(exported, earlier));
    QVERIFY(writeFile(path("work", "simulationsettings"), "rows\n"));

    // The writer dies at the step: nothing after it goes on, nothing is tidied.
    SystemConfigurationEnvironment environment = systemConfigurationEnvironment();
    bool dead = false;
    // The hook runs at every copy step. Once the chosen step is reached it keeps returning false,
    // so no later step runs either.
    environment.copyGoesOn = [&dead, step](CopyStep at) {
        dead = dead || int(at) == step;
        return !dead;
    };
    setSystemConfigurationEnvironment(environment);
    QVERIFY(!exportSimulationSettingsToUsb());
    QVERIFY(dead);
    QCOMPARE(readFile(exported), earlier.isNull() ? QByteArray("<missing>") : earlier);
    QCOMPARE(readFile(exported + ".old"), old);

    // The next export finishes and leaves nothing behind but the old copy.
    environment.copyGoesOn = nullptr;
    setSystemConfigurationEnvironment(environment);
    QVERIFY(exportSimulationSettingsToUsb());
    QCOMPARE(readFile(exported), QByteArray("rows\n"));
    QCOMPARE(readFile(exported + ".old"), earlier.isNull() ? QByteArray("<missing>") : earlier);
    // Hidden files are listed too, so a hidden leftover from the interrupted export would show up.
    QStringList names = QDir(path("usb")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    QCOMPARE(names, earlier.isNull() ? QStringList {"simulationsettings"}
                                     : QStringList({"simulationsettings", "simulationsettings.old"}));
}

void TestSystemConfigurationHelper::logFiles()
{
    // Only "messages", "messages.1" and "oldmessages.gz" are expected to be copied. "kern.log",
    // the capitalised "Messages" and the directory "messages.d" are left out.
    for (const char *name : {"messages", "messages.1", "oldmessages.gz", "kern.log", "Messages"})
        QVERIFY(writeFile(path("log", name), name));
    QVERIFY(QDir(path("log")).mkdir(QStringLiteral("messages.d")));
    // A link is not a log file, whatever it points at.
    QVERIFY(writeFile(path("work", "secret"), "secret"));
    QVERIFY(QFile::link(path("work", "secret"), path("log", "messages.link")));
    // The earlier "messages" on the stick is expected to be moved to "messages.old" rather than
    // lost.
    QVERIFY(writeFile(path("usb", "messages"), "earlier"));

    QVERIFY(copyLogFilesToUsb());

    QStringList copied = QDir(path("usb")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    copied.sort();
    QCOMPARE(copied, (QStringList {"messages", "messages.1", "messages.old", "oldmessages.gz"}));
    QCOMPARE(readFile(path("usb", "messages")), QByteArray("messages"));
    QCOMPARE(readFile(path("usb", "messages.old")), QByteArray("earlier"));
    QVERIFY(QDir(path("media")).isEmpty());

    // Without a stick the files go to the second directory.
    QVERIFY(QDir(path("usb")).removeRecursively());
    QVERIFY(copyLogFilesToUsb());
    // Nothing was there before in "media", so no ".old" copy appears.
    copied = QDir(path("media")).entryList(QDir::Files);
    copied.sort();
    QCOMPARE(copied, (QStringList {"messages", "messages.1", "oldmessages.gz"}));

    // Neither directory there: the copy says so.
    QVERIFY(QDir(path("media")).removeRecursively());
    QVERIFY(!copyLogFilesToUsb());
}

void TestSystemConfigurationHelper::factoryReset()
{
    // Without a node list handed in, the registry's active nodes.
    SystemConfigurationEnvironment environment = systemConfigurationEnvironment();
    // A null node list makes the helper take its nodes from FunctionUnitMapper instead.
    environment.activeNodes = nullptr;
    setSystemConfigurationEnvironment(environment);
    ResettableNode first(1, true);
    ResettableNode inactive(2, false);
    ResettableNode second(3, true);
    ResettableNode refusing(4, true);
    refusing.accepts = false;
    for (INode *node : {&first, &inactive, &second, &refusing})
        FunctionUnitMapper::instance()->addNode(node);
    QList<int> replies;
    const FactoryResetAnswers answers = factoryResetAllNodes([&replies](int status) { replies.append(status); });
    // The mapper is reset before any check. A failing QCOMPARE returns early, and the mapper must
    // not keep pointers to these stack nodes after they are gone.
    FunctionUnitMapper::resetForTesting();
    QCOMPARE(first.resets, 1);
    QCOMPARE(inactive.resets, 0);
    QCOMPARE(second.resets, 1);
    QCOMPARE(refusing.resets, 1);
    // Replies come in registration order. The inactive node gives none, and only the refusing node
    // answers 21.
    QCOMPARE(replies, (QList<int> {6, 6, 21}));
    // Each asked device under its answer.
    QCOMPARE(answers.accepted, (QList<INode *> {&first, &second}));
    QCOMPARE(answers.notAccepted, (QList<INode *> {&refusing}));
}

// Runs the test class without a GUI application.
TAVRINO_TEST_GUILESS_MAIN(TestSystemConfigurationHelper)
#include "tst_systemconfigurationhelper.moc"
