/*
 * Tests the DatabaseManager singleton against a JSON store placed in a fresh temporary folder for
 * each test. Values are written and read back, only entries whose group is PL5VX7 end up in
 * PL5VX7.json, an entry without a name is stored under its number, and a write into a folder that
 * does not exist makes setValue return false. init points JsonSettingsStore at the folder, and
 * cleanup clears that setting before the folder is deleted.
 */
#include "foundation/databasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

// Lets DbEntry serve as a QTest data column in entriesOfOtherGroupsAreNotStored.
Q_DECLARE_METATYPE(DbEntry)

class TestDatabaseManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unsetEntryIsEmpty();
    void roundTripKeepsOtherEntries();
    void entriesOfOtherGroupsAreNotStored_data();
    void entriesOfOtherGroupsAreNotStored();
    void entryWithoutNameIsStoredUnderItsNumber();
    void failedWriteIsReported();

private:
    QJsonObject storedObject() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDatabaseManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_dir->path());
}

void TestDatabaseManager::cleanup()
{
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    m_dir.reset();
}

QJsonObject TestDatabaseManager::storedObject() const
{
    // Reads the file written for the PL5VX7 group; an absent or unreadable file gives an empty
    // object, which the tests compare against.
    QFile file(m_dir->path() + "/PL5VX7.json");
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void TestDatabaseManager::unsetEntryIsEmpty()
{
    IDatabaseManager &settings = DatabaseManager::instance();
    QCOMPARE(settings.getValue(DbEntry::CountrySelected), QString());
    // Reading an entry that was never set gives an empty string and does not create the file.
    QVERIFY(!QFile::exists(m_dir->path() + "/PL5VX7.json"));
}

void TestDatabaseManager::roundTripKeepsOtherEntries()
{
    IDatabaseManager &settings = DatabaseManager::instance();
    QVERIFY(settings.setValue(DbEntry::CountrySelected, "224"));
    QVERIFY(settings.setValue(DbEntry::WizardCompleted, "true"));
    // Overwriting one entry keeps the other one, both in memory and in the file.
    QVERIFY(settings.setValue(DbEntry::CountrySelected, "31"));
    QCOMPARE(settings.getValue(DbEntry::CountrySelected), QString("31"));
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QString("true"));
    QCOMPARE(storedObject(), QJsonObject({{"CountrySelected", "31"}, {"WizardCompleted", "true"}}));

    // resetToDefaults with an empty string leaves WizardCompleted as it was.
    settings.resetToDefaults(QString());
    QCOMPARE(settings.getValue(DbEntry::WizardCompleted), QString("true"));
}

void TestDatabaseManager::entriesOfOtherGroupsAreNotStored_data()
{
    QTest::addColumn<DbEntry>("entry");
    // One row for each group other than PL5VX7, named after the group.
    QTest::newRow("Common") << DbEntry::VersionTag;
    QTest::newRow("Production") << DbEntry::Serial;
    QTest::newRow("CALIBRATION") << DbEntry::MagEncoderHighMax;
    QTest::newRow("ProximityCalibration") << DbEntry::NaturalMaximum;
    QTest::newRow("UpdateManager") << DbEntry::FirmwareState;
}

void TestDatabaseManager::entriesOfOtherGroupsAreNotStored()
{
    QFETCH(DbEntry, entry);
    IDatabaseManager &settings = DatabaseManager::instance();
    // setValue and getValue each log "Unknown file" once for these groups; ignoreMessage goes
    // before each call, and the test fails if the message does not arrive.
    QTest::ignoreMessage(QtDebugMsg, "Unknown file");
    // setValue returns true even though nothing is stored.
    QVERIFY(settings.setValue(entry, "12"));
    QTest::ignoreMessage(QtDebugMsg, "Unknown file");
    QCOMPARE(settings.getValue(entry), QString());
    QVERIFY(!QFile::exists(m_dir->path() + "/PL5VX7.json"));
}

void TestDatabaseManager::entryWithoutNameIsStoredUnderItsNumber()
{
    IDatabaseManager &settings = DatabaseManager::instance();
    LogCapture log;
    QVERIFY(settings.setValue(DbEntry::Unnamed25, "x"));
    QCOMPARE(storedObject(), QJsonObject({{"25", "x"}}));
    // The name lookup for entry 25 logs this warning twice during the one setValue.
    QCOMPARE(log.linesContaining("No lookup string available for 25").size(), 2);

    // ServiceContact has no group of its own but does have a name, so it is stored in PL5VX7.json
    // under that name.
    QVERIFY(settings.setValue(DbEntry::ServiceContact, "call us"));
    QCOMPARE(settings.getValue(DbEntry::ServiceContact), QString("call us"));
    QCOMPARE(storedObject().value("ServiceContact").toString(), QString("call us"));
}

void TestDatabaseManager::failedWriteIsReported()
{
    // The write into a folder that does not exist fails, and setValue reports this by returning
    // false.
    JsonSettingsStore::setApplicationFolderForTesting(m_dir->path() + "/missing");
    QVERIFY(!DatabaseManager::instance().setValue(DbEntry::LanguageSelected, "31"));
}

TAVRINO_TEST_GUILESS_MAIN(TestDatabaseManager)
#include "tst_databasemanager.moc"
