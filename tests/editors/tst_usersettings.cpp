/*
 * Checks the user settings editors for date and time, daylight saving, country and language,
 * brightness and click sound. initTestCase points the JSON settings store at a temporary folder
 * and QmlRoot at a recording root. init blanks the settings entries, writes both bus values,
 * builds the daylight saving and country code datapoints from the dictionary, and hangs them on a
 * master ListedNode registered with FunctionUnitMapper and DSTManager. cleanup undoes this. The
 * notices the models raise are read back from the root's setNotificationText calls.
 */
#include "app/dstmanager.h"
#include "app/qmlroot.h"
#include "app/screenmodelfactory.h"
#include "appliance/systemtimechangeevent.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "dictionary/ilanguageloader.h"
#include "editors/clickersettingsdatamodel.h"
#include "editors/countrylanguagedatamodel.h"
#include "editors/dstdatamodel.h"
#include "editors/editorscreenmodels.h"
#include "editors/screenbrightnessdatamodel.h"
#include "editors/setdatetimedatamodel.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "hardware/vx7peripheralcontroller.h"
#include "datapointbench.h"
#include "fixedlocaltime.h"
#include "listednode.h"
#include "rawnumbers.h"
#include "recordingqmlroot.h"
#include "system/functionunitmapper.h"
#include "dialpositions.h"
#include "testmain.h"
#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Dictionary indexes of the daylight saving and country code datapoints. init writes both at node
// 1, sub-index 0, and the master node keys them at the index times 256.
constexpr uint16_t DaylightSaving = 0x3043;
constexpr uint16_t CountryCode = 0x200E;

// A local time in which daylight saving applies at the times a test names.
class SummerTime : public FixedLocalTime
{
public:
    using FixedLocalTime::FixedLocalTime;
    // Daylight time holds for any valid time while summer is set, so a test switches it with one
    // flag whatever the date.
    bool isDaylightTime(const QDateTime &dateTime) override { return summer && dateTime.isValid(); }
    bool summer = false;
};

// The date and time model with the clock hook noted.
class RecordingDateTime : public SetDateTimeDataModel
{
public:
    // Records each time the model applies and reports success. dateTimeConfirm can then compare
    // the converted time with no clock involved.
    bool applyDateTime(const QDateTime &dateTime) override
    {
        applied << dateTime;
        return true;
    }
    // Each time passed to applyDateTime, in call order.
    QList<QDateTime> applied;
};

// A clock the local time reads and the date and time setting sets, for as
// long as this object lives; `takes` says whether a setting reaches it.
struct SettableClock
{
    // Installs a setter on the LocalTimeProvider singleton. Each call records the standard time it
    // was given and answers with takes.
    SettableClock()
    {
        LocalTimeProvider::instance().setClockSetter([this](const QDateTime &standardTime) {
            set << standardTime;
            return takes;
        });
    }
    // Clears the setter again, so tests without a SettableClock have no clock to set.
    ~SettableClock() { LocalTimeProvider::instance().setClockSetter(nullptr); }
    QList<QDateTime> set;
    bool takes = true;
};

// The languages offered, and what was loaded.
class FakeLanguages : public ILanguageLoader
{
public:
    QList<QLocale> getAvailableLanguages() override { return available; }
    // isSet is true only once something has been loaded. The current language is the last one
    // loaded, or British English before any load.
    QLocale getCurrentLanguage(bool *isSet) override
    {
        if (isSet)
            *isSet = !loaded.isEmpty();
        return loaded.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedKingdom) : loaded.last();
    }
    // Records the locale and the store flag of each load, and every load succeeds.
    bool loadLanguage(const QLocale &locale, bool store) override
    {
        loaded << locale;
        stored << store;
        return true;
    }
    // What getAvailableLanguages returns, set by each test before entry.
    QList<QLocale> available;
    QList<QLocale> loaded;
    QList<bool> stored;
};

QLocale locale(QLocale::Language language, QLocale::Country country)
{
    return QLocale(language, country);
}

// Reads the entry straight from the DatabaseManager singleton, the same store the models write.
QString setting(DbEntry entry)
{
    return DatabaseManager::instance().getValue(entry);
}

// QVERIFY inside a helper returns only from the helper, so a refused write fails the test but lets
// the calling function run on.
void store(DbEntry entry, const QString &value)
{
    QVERIFY(DatabaseManager::instance().setValue(entry, value));
}

} // namespace

// Lets QList<QLocale> serve as a QTest data column. initTestCase also registers it at run time.
Q_DECLARE_METATYPE(QList<QLocale>)

// The user settings: date and time, daylight saving, country and language,
// brightness and click sound, each on its model.
class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void registeredByName();

    void dateTimeEntryShowsTheProviderTime();
    void dateTimeConfirm_data();
    void dateTimeConfirm();
    void dateTimeRelevanceFollowsEntry37();
    void dateTimeGoesOnTheClock_data();
    void dateTimeGoesOnTheClock();

    void dstReadsTheMasterSetting();
    void dstChoiceWritesAndStores_data();
    void dstChoiceWritesAndStores();
    void dstWithoutMasterNode();
    void dstRelevance_data();
    void dstRelevance();

    void countryRows_data();
    void countryRows();
    void countryRowPreselectsItsLanguage();
    void currentCountryRow_data();
    void currentCountryRow();
    void countryLanguageRelevance();
    void choosingTheUnitedKingdom();
    void countryWithoutIsoCodeKeepsTheCode();
    void isoCodes_data();
    void isoCodes();

    void brightnessRowsAndEntry_data();
    void brightnessRowsAndEntry();
    void brightnessPreviewThenBack();
    void brightnessSelectKeepsTheValue();
    void brightnessIgnoresRowsOutsideTheList();

    void clickerFollowsEntry18_data();
    void clickerFollowsEntry18();
    void clickerChoiceStoresAndTellsTheController();

    void choiceThatCannotBeStored_data();
    void choiceThatCannotBeStored();

private:
    QStringList notifications() const;

    // The folder the settings store writes into. choiceThatCannotBeStored puts a directory in
    // place of the settings file inside it.
    QTemporaryDir m_settingsFolder;
    RecordingQmlRoot m_root;
    DataPointBench m_bench{0, 1};
    std::unique_ptr<MetaDataPointEnum> m_daylightSaving;
    std::unique_ptr<MetaDataPointNumeric> m_countryCode;
    std::unique_ptr<ListedNode> m_master;
    // Properties built once in initTestCase and passed by pointer to the datapoints, so they
    // outlive each datapoint made in init.
    DatapointProperties m_onOff;
    DatapointProperties m_codeRange;
};

void TestUserSettings::initTestCase()
{
    qRegisterMetaType<QList<QLocale>>();
    QVERIFY(openSampleDictionary());
    QVERIFY(m_settingsFolder.isValid());
    // Both hooks are set before any model exists, so every store and notice in the run lands in
    // the temporary folder and on m_root.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QmlRoot::setObject(&m_root);
    m_onOff = rawProperties(DaylightSaving, 0, 0, 1, 1);
    m_codeRange = rawProperties(CountryCode, 0, 0, 999, 1);
}

void TestUserSettings::init()
{
    // Blanks each entry the tests read, so no test sees a previous test's choice or relevance.
    for (DbEntry entry : {DbEntry::WizardTimeSet, DbEntry::WizardDSTEnabled, DbEntry::CountrySelected,
                          DbEntry::LanguageSelected, DbEntry::CountryISO3166, DbEntry::MaxBrightnessPercentage,
                          DbEntry::ClickerIsOn})
        store(entry, QString());
    m_bench.setUp();
    // Daylight saving starts on (01) and the country code at zero, the state the default
    // expectations assume.
    m_bench.bus.setValue(1, DaylightSaving, 0, hex("01"));
    m_bench.bus.setValue(1, CountryCode, 0, hex("00 00"));
    m_daylightSaving = m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(DaylightSaving, &m_onOff);
    m_countryCode = m_bench.makeFromDictionary<MetaDataPointNumeric, ObdMetaDataPointNumeric>(CountryCode, &m_codeRange);
    QVERIFY(m_daylightSaving);
    QVERIFY(m_countryCode);
    m_master = std::make_unique<ListedNode>(0, 1);
    // The master node finds its datapoints by key. Without these entries the models would not
    // reach the bus values.
    m_master->dataPoints.insert(DaylightSaving * 256, m_daylightSaving.get());
    m_master->dataPoints.insert(CountryCode * 256, m_countryCode.get());
    FunctionUnitMapper::instance()->addNode(m_master.get());
    // The second datapoint is left null. DSTManager gets only the daylight saving datapoint.
    DSTManager::instance().setDatapoints(m_daylightSaving.get(), nullptr);
    m_root.clear();
}

void TestUserSettings::cleanup()
{
    // The managers let go of the datapoints before they are deleted below. The default locale is
    // reset because choosingTheUnitedKingdom changes it.
    DSTManager::instance().setDatapoints(nullptr, nullptr);
    FunctionUnitMapper::resetForTesting();
    m_master.reset();
    m_daylightSaving.reset();
    m_countryCode.reset();
    m_bench.tearDown();
    QLocale::setDefault(QLocale::c());
}

void TestUserSettings::cleanupTestCase()
{
    QmlRoot::setObject(nullptr);
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    closeSampleDictionary();
}

// Each notice becomes "kind text duration", for example "0 DATE_TIME_UPDATED_NOTIFICATION 5000".
// In the rows, kind 0 goes with success notices and kind 2 with failures.
QStringList TestUserSettings::notifications() const
{
    QStringList shown;
    for (const RecordingQmlRoot::Call &call : m_root.calls) {
        if (call.function == QLatin1String("setNotificationText"))
            shown << QStringLiteral("%1 %2 %3").arg(call.arguments.value(0).toInt())
                         .arg(call.arguments.value(1).toString())
                         .arg(call.arguments.value(2).toInt());
    }
    return shown;
}

void TestUserSettings::registeredByName()
{
    // The factory is reset so the registration below is the only one. Each name must then yield a
    // model of the class it names.
    ScreenModelFactory::instance().resetForTesting();
    registerEditorScreenModels();
    ScreenModelFactory &factory = ScreenModelFactory::instance();
    for (const char *name : {"SetDateTimeDataModel", "DSTDataModel", "CountryLanguageDataModel",
                             "ScreenBrightnessDataModel", "ClickerSettingsDataModel"}) {
        const std::shared_ptr<DataModel> model = factory.create(QLatin1String(name));
        QVERIFY2(model, name);
        QCOMPARE(model->metaObject()->className(), name);
    }
    // Only the country and language model is asked for with the wizard flag set.
    QVERIFY(factory.createWithWizardFlag(QStringLiteral("CountryLanguageDataModel"), true));
}

void TestUserSettings::dateTimeEntryShowsTheProviderTime()
{
    // The fixed time is what the provider reports as now. Changing now.now moves it.
    FixedLocalTime now(QDateTime(QDate(2025, 7, 1), QTime(9, 30), Qt::LocalTime));
    SetDateTimeDataModel model;
    QCOMPARE(model.title(), QStringLiteral("DATE_TIME_SET_TITLE"));
    QCOMPARE(model.description(), QStringLiteral("DATE_TIME_SET_DESCRIPTION"));
    model.onEntry();
    QCOMPARE(model.timestamp(), QDateTime(QDate(2025, 7, 1), QTime(9, 30), Qt::LocalTime));
    // Entering again follows the clock, not what was shown before.
    now.now = QDateTime(QDate(2025, 7, 1), QTime(9, 31), Qt::LocalTime);
    // Entry re-reads the provider each time, so the shown time follows it.
    model.onEntry();
    QCOMPARE(model.timestamp().time(), QTime(9, 31));
}

void TestUserSettings::dateTimeConfirm_data()
{
    QTest::addColumn<QVariantMap>("wheels");
    QTest::addColumn<bool>("summer");
    QTest::addColumn<QDateTime>("applied");

    // These dial positions give 15 March 2024, 14:05 in standard time. With summer set, the
    // applied time is an hour earlier, 13:05.
    QTest::newRow("standard time") << positions(14, 2, 14, 14, 5) << false
                                   << QDateTime(QDate(2024, 3, 15), QTime(14, 5), Qt::LocalTime);
    QTest::newRow("daylight saving: an hour earlier")
        << positions(14, 2, 14, 14, 5) << true << QDateTime(QDate(2024, 3, 15), QTime(13, 5), Qt::LocalTime);
    // 1 July at 00:30 in summer time goes back an hour, to 23:30 on the day before.
    QTest::newRow("earlier across midnight")
        << positions(14, 6, 0, 0, 30) << true << QDateTime(QDate(2024, 6, 30), QTime(23, 30), Qt::LocalTime);
    // Day 31 of February 2024 is clamped to the 29th, since 2024 is a leap year.
    QTest::newRow("day clamped to its month") << positions(14, 1, 30, 8, 0) << false
                                              << QDateTime(QDate(2024, 2, 29), QTime(8, 0), Qt::LocalTime);
}

void TestUserSettings::dateTimeConfirm()
{
    QFETCH(QVariantMap, wheels);
    QFETCH(bool, summer);
    QFETCH(QDateTime, applied);

    SummerTime time(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
    time.summer = summer;
    RecordingDateTime model;
    // setNewTimestamp is reached through the meta-object with the wheel map as a QVariant, as a
    // QML call would make it.
    QMetaObject::invokeMethod(&model, "setNewTimestamp", Q_ARG(QVariant, QVariant(wheels)));
    QCOMPARE(model.applied.size(), 1);
    QCOMPARE(model.applied.first().date(), applied.date());
    QCOMPARE(model.applied.first().time(), applied.time());
    // Confirming stores "true" for the time step and raises exactly one success notice.
    QCOMPARE(setting(DbEntry::WizardTimeSet), QStringLiteral("true"));
    QCOMPARE(notifications(), QStringList({"0 DATE_TIME_UPDATED_NOTIFICATION 5000"}));
}

void TestUserSettings::dateTimeRelevanceFollowsEntry37()
{
    FixedLocalTime time(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
    SettableClock clock;
    SetDateTimeDataModel first;
    // Relevance is 2 until a time has been set, and 0 after.
    QCOMPARE(first.getWizardRelevanceLevel(), 2);
    QMetaObject::invokeMethod(&first, "setNewTimestamp", Q_ARG(QVariant, QVariant(positions(14, 0, 0, 0, 0))));
    QCOMPARE(first.getWizardRelevanceLevel(), 0);
    SetDateTimeDataModel later;
    // A model built after the first one confirmed reads the stored "true" at once.
    QCOMPARE(later.getWizardRelevanceLevel(), 0);
    store(DbEntry::WizardTimeSet, QStringLiteral("True"));
    // Relevance is read from the store on every call, not fixed at construction, and "True" in
    // another case does not count as set.
    QCOMPARE(later.getWizardRelevanceLevel(), 2);
}

void TestUserSettings::dateTimeGoesOnTheClock_data()
{
    QTest::addColumn<bool>("clockThere");
    QTest::addColumn<bool>("takes");
    QTest::addColumn<QString>("notice");
    QTest::newRow("the clock takes it") << true << true << "0 DATE_TIME_UPDATED_NOTIFICATION 5000";
    QTest::newRow("the clock refuses it") << true << false << "2 DATE_TIME_UPDATE_FAILED_NOTIFICATION 5000";
    // The system clock, which the program does not set.
    QTest::newRow("no clock to set") << false << false << "2 DATE_TIME_UPDATE_FAILED_NOTIFICATION 5000";
}

// A time that did not reach the clock is never reported as updated; one that
// did is announced to whatever shows the time. The wizard's step is done
// either way: a unit whose clock cannot be set does not ask at every start.
void TestUserSettings::dateTimeGoesOnTheClock()
{
    QFETCH(bool, clockThere);
    QFETCH(bool, takes);
    QFETCH(QString, notice);
    SummerTime time(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
    time.summer = true;
    // Without a SettableClock no setter is installed, which stands for the system clock the
    // program does not set.
    std::unique_ptr<SettableClock> clock = clockThere ? std::make_unique<SettableClock>() : nullptr;
    if (clock)
        clock->takes = takes;
    // The aggregator is reset so that only this test's time event can be found below.
    HMIEventAggregator::resetForTesting();
    SetDateTimeDataModel model;
    QMetaObject::invokeMethod(&model, "setNewTimestamp", Q_ARG(QVariant, QVariant(positions(14, 2, 14, 14, 5))));
    if (clock) {
        QCOMPARE(clock->set.size(), 1);
        // The clock gets standard time: 14:05 in summer becomes 13:05.
        QCOMPARE(clock->set.first().date(), QDate(2024, 3, 15));
        QCOMPARE(clock->set.first().time(), QTime(13, 5));
    }
    const bool updated = clockThere && takes;
    QCOMPARE(notifications(), QStringList{notice});
    QCOMPARE(setting(DbEntry::WizardTimeSet), QStringLiteral("true"));
    QCOMPARE(model.getWizardRelevanceLevel(), 0);
    // A SystemTimeChangeEvent exists only when the clock took the time.
    QCOMPARE(HMIEventAggregator::lastEvent(SystemTimeChangeEvent::eventType()) != nullptr, updated);
}

void TestUserSettings::dstReadsTheMasterSetting()
{
    DSTDataModel model;
    QCOMPARE(model.title(), QStringLiteral("DST_TITLE"));
    QCOMPARE(model.description(), QStringLiteral("DST_CONFIGURE_DESCRIPTION"));
    // The spy shows the value list is announced on the first entry only, since the second entry
    // brings the same list.
    QSignalSpy lists(&model, &DSTDataModel::valueListChanged);
    model.onEntry();
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    QCOMPARE(model.title(), QStringLiteral("DST_CONFIGURE_TITLE"));
    // After entry the description is the dictionary's name for the datapoint, which in the sample
    // dictionary reads as below.
    QCOMPARE(model.description(), dictionary->getDataPointName(DaylightSaving, 0, 3));
    QCOMPARE(model.description(), QStringLiteral("Automatic daylight saving time"));
    QCOMPARE(model.valueList(), dictionary->getEnumValueDescriptions(DaylightSaving, 0));
    QCOMPARE(model.valueList().size(), 2);
    // The bus holds 01, so the second text is selected.
    QCOMPARE(model.currentIndex(), 1);
    model.onEntry();
    QCOMPARE(lists.count(), 1);

    // A failed read selects the first text.
    m_bench.bus.failReadsOf(0, 1, DaylightSaving, 0);
    // With reads of the datapoint failing, entry falls back to index 0.
    model.onEntry();
    QCOMPARE(model.currentIndex(), 0);
}

void TestUserSettings::dstChoiceWritesAndStores_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("stored");
    // Index 0 writes 00 to the master and stores "false". Index 1 writes 01 and stores "true".
    QTest::newRow("first text") << 0 << hex("00") << "false";
    QTest::newRow("second text") << 1 << hex("01") << "true";
}

void TestUserSettings::dstChoiceWritesAndStores()
{
    QFETCH(int, index);
    QFETCH(QByteArray, written);
    QFETCH(QString, stored);
    DSTDataModel model;
    model.onEntry();
    model.setSelectedIndex(index);
    QCOMPARE(m_bench.bus.value(1, DaylightSaving, 0), written);
    QCOMPARE(setting(DbEntry::WizardDSTEnabled), stored);
}

void TestUserSettings::dstWithoutMasterNode()
{
    // The mapper and DSTManager are emptied, so the model has no master to read or write.
    FunctionUnitMapper::resetForTesting();
    DSTManager::instance().setDatapoints(nullptr, nullptr);
    DSTDataModel model;
    model.setCurrentIndex(1);
    // Entry still fills the list from the dictionary, and the earlier index 1 is reset to 0.
    model.onEntry();
    QCOMPARE(model.valueList(), ObjectDictionaryHelper::getInstance()->getEnumValueDescriptions(DaylightSaving, 0));
    QCOMPARE(model.currentIndex(), 0);
    // The choice is still stored.
    model.setSelectedIndex(1);
    // Even with no master, a choice is stored.
    QCOMPARE(setting(DbEntry::WizardDSTEnabled), QStringLiteral("true"));
}

void TestUserSettings::dstRelevance_data()
{
    QTest::addColumn<QString>("timeSet");
    QTest::addColumn<QString>("dstStored");
    QTest::addColumn<int>("relevance");
    // Relevance drops to 0 when the time step is stored as exactly "true", or when the choice is
    // stored as exactly "true" or "false". "TRUE" and "yes" leave it at 2.
    QTest::newRow("nothing stored") << "" << "" << 2;
    QTest::newRow("time set") << "true" << "" << 0;
    QTest::newRow("time set, other case") << "TRUE" << "" << 2;
    QTest::newRow("choice on") << "" << "true" << 0;
    QTest::newRow("choice off") << "false" << "false" << 0;
    QTest::newRow("unknown choice") << "" << "yes" << 2;
}

void TestUserSettings::dstRelevance()
{
    QFETCH(QString, timeSet);
    QFETCH(QString, dstStored);
    QFETCH(int, relevance);
    store(DbEntry::WizardTimeSet, timeSet);
    store(DbEntry::WizardDSTEnabled, dstStored);
    QCOMPARE(DSTDataModel().getWizardRelevanceLevel(), relevance);
}

void TestUserSettings::countryRows_data()
{
    QTest::addColumn<QList<QLocale>>("available");
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<QStringList>("languages");

    // Each available language brings the native names of the countries listed for it, and both
    // lists come sorted. German, for example, adds Schweiz next to Deutschland.
    QTest::newRow("bundled") << QList<QLocale>{locale(QLocale::English, QLocale::UnitedKingdom),
                                               locale(QLocale::German, QLocale::Germany)}
                             << QStringList{"Deutschland", "Schweiz", "United Kingdom"}
                             << QStringList{"British English", "Deutsch"};
    QTest::newRow("Belgium in Dutch and French")
        << QList<QLocale>{locale(QLocale::Dutch, QLocale::Netherlands), locale(QLocale::French, QLocale::France)}
        << QStringList{"Belgique", "België", "France", "Nederland", "Suisse"} << QStringList{"Français", "Nederlands"};
    QTest::newRow("Switzerland three times")
        << QList<QLocale>{locale(QLocale::German, QLocale::Germany), locale(QLocale::French, QLocale::France),
                          locale(QLocale::Italian, QLocale::Italy)}
        << QStringList{"Belgique", "Deutschland", "France", "Italia", "Schweiz", "Suisse", "Svizzera"}
        << QStringList{"Deutsch", "Français", "Italiano"};
    // English and French for Canada give a single "Canada" row. Its preferred language is the
    // later one in the available list.
    QTest::newRow("one native name, the later language")
        << QList<QLocale>{locale(QLocale::English, QLocale::Canada), locale(QLocale::French, QLocale::Canada)}
        << QStringList{"Belgique", "Canada", "Suisse"} << QStringList{"Canadian English", "Français canadien"};
    QTest::newRow("nothing available") << QList<QLocale>{} << QStringList{} << QStringList{};
}

void TestUserSettings::countryRows()
{
    QFETCH(QList<QLocale>, available);
    QFETCH(QStringList, countries);
    QFETCH(QStringList, languages);
    FakeLanguages loader;
    loader.available = available;
    CountryLanguageDataModel model(false, &loader);
    QCOMPARE(model.title(), QStringLiteral("LOCALE_SELECT_TITLE"));
    QCOMPARE(model.description(), QStringLiteral("LOCALE_SELECT_DESCRIPTION"));
    // Without the wizard flag, entry resets any earlier index to 0.
    model.setCurrentIndex(3);
    model.onEntry();
    QCOMPARE(model.countries(), countries);
    QCOMPARE(model.languages(), languages);
    QCOMPARE(model.currentIndex(), 0);
    if (countries.contains(QStringLiteral("Canada"))) {
        const int row = model.getPreferedLanguageIndex(int(countries.indexOf(QStringLiteral("Canada"))));
        QCOMPARE(model.languages().value(row), QStringLiteral("Français canadien"));
    }
}

void TestUserSettings::countryRowPreselectsItsLanguage()
{
    FakeLanguages loader;
    loader.available = {locale(QLocale::Dutch, QLocale::Netherlands), locale(QLocale::French, QLocale::France)};
    CountryLanguageDataModel model(false, &loader);
    model.onEntry();
    const QStringList countries = model.countries();
    const QStringList languages = model.languages();
    QCOMPARE(languages.value(model.getPreferedLanguageIndex(int(countries.indexOf("België")))),
             QStringLiteral("Nederlands"));
    QCOMPARE(languages.value(model.getPreferedLanguageIndex(int(countries.indexOf("Belgique")))),
             QStringLiteral("Français"));
    QCOMPARE(languages.value(model.getPreferedLanguageIndex(int(countries.indexOf("Suisse")))),
             QStringLiteral("Français"));
    // Rows outside the list name no country.
    QCOMPARE(model.getPreferedLanguageIndex(-1), -1);
    // Country rows below 0 or past the end have no preferred language and give -1.
    QCOMPARE(model.getPreferedLanguageIndex(int(countries.size())), -1);
}

void TestUserSettings::currentCountryRow_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("row");
    // The stored country and language pick the row holding both. A matching country with an
    // unlisted language lands on that country's last row. An unreadable or unlisted country lands
    // on row 0.
    QTest::newRow("Belgium in French") << "21" << "37" << "Belgique";
    QTest::newRow("Belgium in Dutch") << "21" << "30" << "België";
    QTest::newRow("no such pair: the last Belgium row") << "21" << "31" << "België";
    QTest::newRow("the Netherlands") << "151" << "30" << "Nederland";
    QTest::newRow("not a number") << "x" << "37" << "Belgique";
    QTest::newRow("not listed") << "224" << "31" << "Belgique";
}

void TestUserSettings::currentCountryRow()
{
    QFETCH(QString, country);
    QFETCH(QString, language);
    QFETCH(QString, row);
    store(DbEntry::CountrySelected, country);
    store(DbEntry::LanguageSelected, language);
    FakeLanguages loader;
    loader.available = {locale(QLocale::French, QLocale::France), locale(QLocale::Dutch, QLocale::Netherlands)};
    // Built with the wizard flag, so entry starts on the stored pair's row instead of 0.
    CountryLanguageDataModel model(true, &loader);
    model.onEntry();
    QCOMPARE(model.countries().value(model.currentIndex()), row);
}

void TestUserSettings::countryLanguageRelevance()
{
    FakeLanguages loader;
    CountryLanguageDataModel model(true, &loader);
    // Relevance stays 2 until both a country and a language are stored. Any non-empty language,
    // even "x", is enough.
    QCOMPARE(model.getWizardRelevanceLevel(), 2);
    store(DbEntry::CountrySelected, QStringLiteral("224"));
    QCOMPARE(model.getWizardRelevanceLevel(), 2);
    store(DbEntry::LanguageSelected, QStringLiteral("x"));
    QCOMPARE(model.getWizardRelevanceLevel(), 0);
}

void TestUserSettings::choosingTheUnitedKingdom()
{
    FakeLanguages loader;
    loader.available = {locale(QLocale::English, QLocale::UnitedKingdom), locale(QLocale::German, QLocale::Germany)};
    CountryLanguageDataModel model(false, &loader);
    model.onEntry();
    const int country = int(model.countries().indexOf("United Kingdom"));
    const int language = int(model.languages().indexOf("British English"));
    // Takes a country row and a language row. The expectations below show everything written for
    // one choice.
    model.setCountryLanguage(country, language);

    QCOMPARE(setting(DbEntry::CountrySelected), QStringLiteral("224"));
    QCOMPARE(setting(DbEntry::LanguageSelected), QStringLiteral("31"));
    QCOMPARE(setting(DbEntry::CountryISO3166), QStringLiteral("826"));
    // The country code written to the master is 826, the ISO code, with the low byte first: 3A 03.
    QCOMPARE(m_bench.bus.value(1, CountryCode, 0), hex("3A 03"));
    QCOMPARE(loader.loaded, QList<QLocale>{locale(QLocale::English, QLocale::UnitedKingdom)});
    QCOMPARE(loader.stored, QList<bool>{true});
    // The chosen locale also becomes the application's default, which cleanup resets.
    QCOMPARE(QLocale().country(), QLocale::UnitedKingdom);
    // The notices come in order: writing first, then written.
    QCOMPARE(notifications(), QStringList({"0 LOCALE_WRITING_NOTIFICATION 5000", "0 LOCALE_WRITTEN_NOTIFICATION 5000"}));

    // The language of the language row counts, not the country row's.
    model.setCountryLanguage(country, int(model.languages().indexOf("Deutsch")));
    // The locale loaded joins the language row's language with the country row's country: German
    // with the United Kingdom.
    QCOMPARE(setting(DbEntry::LanguageSelected), QStringLiteral("42"));
    QCOMPARE(loader.loaded.last(), locale(QLocale::German, QLocale::UnitedKingdom));
}

void TestUserSettings::countryWithoutIsoCodeKeepsTheCode()
{
    store(DbEntry::CountryISO3166, QStringLiteral("56"));
    m_bench.bus.setValue(1, CountryCode, 0, hex("38 00"));
    FakeLanguages loader;
    loader.available = {locale(QLocale::German, QLocale::Germany)};
    CountryLanguageDataModel model(false, &loader);
    model.onEntry();
    // A row outside the list stands for country 0.
    model.setCountryLanguage(5, 0);
    // Country 0 is stored, and the ISO setting and the bus keep their earlier 56, which 38 00
    // encodes with the low byte first.
    QCOMPARE(setting(DbEntry::CountrySelected), QStringLiteral("0"));
    QCOMPARE(setting(DbEntry::LanguageSelected), QStringLiteral("42"));
    QCOMPARE(setting(DbEntry::CountryISO3166), QStringLiteral("56"));
    QCOMPARE(m_bench.bus.value(1, CountryCode, 0), hex("38 00"));
}

void TestUserSettings::isoCodes_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("code");
    // getIso3166CountryCode maps a QLocale country number to its numeric ISO 3166 code, and
    // AnyCountry to 0.
    QTest::newRow("United Kingdom") << int(QLocale::UnitedKingdom) << 826;
    QTest::newRow("Belgium") << int(QLocale::Belgium) << 56;
    QTest::newRow("Switzerland") << int(QLocale::Switzerland) << 756;
    QTest::newRow("Afghanistan") << int(QLocale::Afghanistan) << 4;
    QTest::newRow("Zimbabwe") << int(QLocale::Zimbabwe) << 716;
    QTest::newRow("no country") << int(QLocale::AnyCountry) << 0;
}

void TestUserSettings::isoCodes()
{
    QFETCH(int, country);
    QFETCH(int, code);
    QCOMPARE(CountryLanguageDataModel::getIso3166CountryCode(country), code);
}

void TestUserSettings::brightnessRowsAndEntry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("afterBack");
    // The list runs from 20 to 100 in steps of 10. The expected rows fit (value − 20) / 10 rounded
    // toward zero with an unreadable value taken as 0: 55 gives 3, 250 gives 23, and an empty
    // value gives -2. afterBack is what onExit leaves stored: an unusable or too-high value
    // becomes 100.
    QTest::newRow("100") << "100" << 8 << "100";
    QTest::newRow("20") << "20" << 0 << "20";
    QTest::newRow("55") << "55" << 3 << "55";
    // Nothing usable to return to: full brightness, never a dark screen.
    QTest::newRow("empty") << "" << -2 << "100";
    QTest::newRow("not a number") << "bright" << -2 << "100";
    QTest::newRow("too high") << "250" << 23 << "100";
}

void TestUserSettings::brightnessRowsAndEntry()
{
    QFETCH(QString, stored);
    QFETCH(int, row);
    QFETCH(QString, afterBack);
    store(DbEntry::MaxBrightnessPercentage, stored);
    ScreenBrightnessDataModel model;
    QCOMPARE(model.title(), QStringLiteral("BRIGHTNESS_CONFIGURE_TITLE"));
    model.onEntry();
    QCOMPARE(model.unit(), QStringLiteral("%"));
    QCOMPARE(model.valueList(), QStringList({"20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    QCOMPARE(model.currentIndex(), row);
    // Leaving without a choice writes back the value kept from entry, or 100 when nothing usable
    // was kept.
    model.onExit();
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), afterBack);
}

void TestUserSettings::brightnessPreviewThenBack()
{
    store(DbEntry::MaxBrightnessPercentage, QStringLiteral("70"));
    // SetMaxBrightness carries the percentage the controller is told to apply.
    QSignalSpy applied(&VX7PeripheralController::instance(), &VX7PeripheralController::SetMaxBrightness);
    ScreenBrightnessDataModel model;
    model.onEntry();
    // Turning the dial only schedules a preview. Two quick turns leave one pending preview and
    // nothing applied yet.
    model.indexChanged(1);
    model.indexChanged(2);
    QVERIFY(model.isPreviewPending());
    QCOMPARE(applied.count(), 0);
    // One preview, of the row the dial rests on.
    QVERIFY(applied.wait(2000));
    // Waiting up to two seconds yields a single preview of row 2, 40 %, which is also stored.
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.first().first().value<unsigned short>(), static_cast<unsigned short>(40));
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("40"));

    // Back: the value the screen opened with comes back.
    model.indexChanged(0);
    // Leaving cancels the pending preview, applies the 70 kept from entry again, and stores it.
    model.onExit();
    QVERIFY(!model.isPreviewPending());
    QCOMPARE(applied.last().first().value<unsigned short>(), static_cast<unsigned short>(70));
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("70"));
}

void TestUserSettings::brightnessSelectKeepsTheValue()
{
    store(DbEntry::MaxBrightnessPercentage, QStringLiteral("50"));
    ScreenBrightnessDataModel model;
    model.onEntry();
    model.indexChanged(3);
    // A selected value is applied and stored at once and cancels any preview, so the exit below
    // keeps 90.
    model.setSelectedValue(90.0f);
    QVERIFY(!model.isPreviewPending());
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("90"));
    model.onExit();
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("90"));

    model.onEntry();
    // On entry, 90 is found again at row 7.
    QCOMPARE(model.currentIndex(), 7);
    model.setSelectedIndex(0);
    model.onExit();
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("20"));

    // A value from outside the range is applied within it.
    model.setSelectedValue(5.0f);
    // 5 % lies below the list, so it is applied and stored as the lowest value, 20.
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("20"));
}

void TestUserSettings::brightnessIgnoresRowsOutsideTheList()
{
    store(DbEntry::MaxBrightnessPercentage, QStringLiteral("60"));
    QSignalSpy applied(&VX7PeripheralController::instance(), &VX7PeripheralController::SetMaxBrightness);
    ScreenBrightnessDataModel model;
    model.onEntry();
    // Rows outside 0 to 8 start no preview, and selecting them applies and stores nothing.
    model.indexChanged(-1);
    model.indexChanged(9);
    QVERIFY(!model.isPreviewPending());
    model.setSelectedIndex(9);
    model.setSelectedIndex(-1);
    QCOMPARE(applied.count(), 0);
    model.onExit();
    QCOMPARE(setting(DbEntry::MaxBrightnessPercentage), QStringLiteral("60"));
}

void TestUserSettings::clickerFollowsEntry18_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("row");
    // Only the exact text "true" selects row 0, ENABLED. Empty, "false" and "True" all select
    // DISABLED.
    QTest::newRow("true") << "true" << 0;
    QTest::newRow("false") << "false" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("other case") << "True" << 1;
}

void TestUserSettings::clickerFollowsEntry18()
{
    QFETCH(QString, stored);
    QFETCH(int, row);
    store(DbEntry::ClickerIsOn, stored);
    ClickerSettingsDataModel model;
    model.onEntry();
    QCOMPARE(model.title(), QStringLiteral("CLICK_SOUND_TITLE"));
    QCOMPARE(model.description(), QStringLiteral("CLICK_SOUND_CONFIGURE_DESCRIPTION"));
    QCOMPARE(model.valueList(), QStringList({"ENABLED", "DISABLED"}));
    QCOMPARE(model.currentIndex(), row);
}

void TestUserSettings::clickerChoiceStoresAndTellsTheController()
{
    QSignalSpy relayed(&VX7PeripheralController::instance(), &VX7PeripheralController::clickerSettingChanged);
    ClickerSettingsDataModel model;
    model.onEntry();
    // Each choice is stored as "true" or "false" and passed on once through clickerSettingChanged.
    model.setSelectedIndex(1);
    QCOMPARE(setting(DbEntry::ClickerIsOn), QStringLiteral("false"));
    QCOMPARE(relayed.count(), 1);
    model.setSelectedIndex(0);
    QCOMPARE(setting(DbEntry::ClickerIsOn), QStringLiteral("true"));
    QCOMPARE(relayed.count(), 2);
}

void TestUserSettings::choiceThatCannotBeStored_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("notice");

    // chosen is what the store reads back after the choice, and notice is the single notice
    // expected. An empty notice means none at all.
    QTest::newRow("brightness") << "brightness" << int(DbEntry::MaxBrightnessPercentage) << "30"
                                << "2 BRIGHTNESS_WRITE_FAILED_NOTIFICATION 5000";
    QTest::newRow("click sound") << "click sound" << int(DbEntry::ClickerIsOn) << "true"
                                 << "2 CLICK_SOUND_WRITE_FAILED_NOTIFICATION 5000";
    // The master keeps the summer time over a restart of the unit, and the
    // screen and the local time follow it: nothing is lost where it took it.
    QTest::newRow("daylight saving, the master takes it")
        << "daylight saving" << int(DbEntry::WizardDSTEnabled) << "false" << "";
    // The refused and no-master rows use the page name to pick their setup below. Both raise the
    // same failure notice.
    QTest::newRow("daylight saving, the master refuses it")
        << "daylight saving, refused" << int(DbEntry::WizardDSTEnabled) << "false"
        << "2 DST_WRITE_FAILED_NOTIFICATION 5000";
    QTest::newRow("daylight saving, no master")
        << "daylight saving, no master" << int(DbEntry::WizardDSTEnabled) << "false"
        << "2 DST_WRITE_FAILED_NOTIFICATION 5000";
}

// A folder where the settings file belongs: nothing can be stored. Each
// choice that would be lost at a restart says so once, on its page, and holds
// until then; the log has the settings store's line and nothing more.
void TestUserSettings::choiceThatCannotBeStored()
{
    QFETCH(QString, page);
    QFETCH(int, entry);
    QFETCH(QString, chosen);
    QFETCH(QString, notice);

    store(DbEntry::MaxBrightnessPercentage, QStringLiteral("70"));
    // A directory in the settings file's place makes every write fail. The scope guard removes it
    // again at the end, even if a check fails.
    const QString file = m_settingsFolder.filePath(QStringLiteral("PL5VX7.json"));
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    const auto restore = qScopeGuard([file] { QDir(file).removeRecursively(); });
    QSignalSpy brightness(&VX7PeripheralController::instance(), &VX7PeripheralController::SetMaxBrightness);
    QSignalSpy clicker(&VX7PeripheralController::instance(), &VX7PeripheralController::clickerSettingChanged);

    LogCapture log;
    if (page == QLatin1String("brightness")) {
        ScreenBrightnessDataModel model;
        model.onEntry();
        // A preview and the return to the kept value are no choice.
        model.indexChanged(4);
        // Neither the preview nor writing back the kept value raises a notice. Only the chosen row
        // 1 below counts as a choice.
        model.writeBrightnessPercentage();
        model.onExit();
        QVERIFY(notifications().isEmpty());
        model.onEntry();
        model.indexChanged(1);
        model.setSelectedIndex(1);
        model.onExit();
        // Though it was not stored, 30 % still reaches the controller.
        QCOMPARE(brightness.last().first().value<unsigned short>(), static_cast<unsigned short>(30));
    } else if (page == QLatin1String("click sound")) {
        ClickerSettingsDataModel model;
        model.onEntry();
        model.setSelectedIndex(0);
        // The click sound still goes to the controller once, even though storing it failed.
        QCOMPARE(clicker.count(), 1);
    } else {
        // "refused" makes the master's write fail. "no master" detaches it from DSTManager.
        if (page.endsWith(QLatin1String("refused")))
            m_bench.bus.failWritesOf(0, 1, DaylightSaving, 0);
        if (page.endsWith(QLatin1String("no master")))
            DSTManager::instance().setDatapoints(nullptr, nullptr);
        DSTDataModel model;
        model.onEntry();
        model.setSelectedIndex(0);
        // The wizard step counts as done even when the choice could not be kept.
        QCOMPARE(model.getWizardRelevanceLevel(), 0);
    }

    QCOMPARE(notifications(), notice.isEmpty() ? QStringList() : QStringList {notice});
    QCOMPARE(setting(DbEntry(entry)), chosen);
    QVERIFY(QFileInfo(file).isDir());
    // Exactly one ERROR line is logged, from the settings store, and it names the file.
    const QStringList errors = log.linesContaining(QStringLiteral("ERROR"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("Settings file %1 cannot be written").arg(file)),
             qPrintable(errors.first()));
}

TAVRINO_TEST_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
