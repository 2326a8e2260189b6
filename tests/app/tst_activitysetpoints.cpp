/*
 * Builds a heating zone on a fake bus with six named activities, each with a heating and a cooling
 * value. It then shows the heating and cooling activity-temperature list models on the navigation
 * stack and checks their rows, selected row, description and editors. init writes the bus values
 * and wires a fixed clock and the zone's activity names into the central-heating time program
 * before any model is made, and cleanup takes them down in the reverse order. Row r reads subindex
 * r + 1, so row 2 is the "Away" written under subindex 3. Opening a row's editor goes through a
 * registered factory that records the subindex in m_edited.
 */
#include "app/activitysetpointscoolingdatamodel.h"
#include "app/activitysetpointsheatingdatamodel.h"
#include "app/editorfactory.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "datapoints/imetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "system/chzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/timeprogramcentralheating.h"
#include "unitbench.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

constexpr uint8_t Zone = 1;
constexpr uint8_t SixActivityZone = 2;

// Model of the screen the registered editor factory returns, so opening a row's editor pushes a
// screen without building a numeric input model.
class EditorModel : public DataModel
{
public:
    EditorModel()
        : DataModel(QStringLiteral("Editor"), QString())
    {}
};

} // namespace

// The activity temperatures of a zone: the entries, the activity in force,
// and the values after an edit.
class TestActivitySetpoints : public QObject
{
    Q_OBJECT

    // Tuesday noon: the zone's program has "Away" (activity 2) in force.
    static inline const QDateTime Now {QDate(2026, 12, 1), QTime(12, 0)};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void heatingMarksTheActivityInForce();
    void coolingStaysOnTheFirstRow();
    void missingNamesTakeTheDefaults();
    void editedSetPointShowsOnReturn();
    void editorSaysWhatItSets_data();
    void editorSaysWhatItSets();

private:
    void show(const std::shared_ptr<DataModel> &model);

    UnitBench m_bench;
    std::unique_ptr<CHZoneFunctionUnit> m_zone;
    std::unique_ptr<UnitActivityNames> m_names;
    std::unique_ptr<FixedLocalTime> m_clock;
    std::unique_ptr<NavigationProbe> m_probe;
    // Subindex of each data point an editor was asked for, in order, or -1 when the factory got no
    // data point; init clears it.
    QList<int> m_edited;
};

void TestActivitySetpoints::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/quickselect.xml"));
    // Every numeric editor a row asks for goes through this factory, which is how the tests see
    // which setpoint a selection would edit.
    EditorFactory::instance().registerEditor(
        QStringLiteral("NumericInputDataModel"), [this](IMetaDataPoint *dataPoint, const QString &, const QString &) {
            m_edited << (dataPoint ? dataPoint->getSubIndex() : -1);
            return tavrino::make_unique<Screen>(std::make_shared<EditorModel>(), QStringLiteral("EditorPage"));
        });
}

void TestActivitySetpoints::cleanupTestCase()
{
    EditorFactory::instance().resetForTesting();
    ObjectDictionaryHelper::resetForTesting();
}

void TestActivitySetpoints::init()
{
    m_bench.setUp();
    // The clock is fixed before the zone and its models exist, so the activity in force is the one
    // the day programs give at Now.
    m_clock = std::make_unique<FixedLocalTime>(Now);
    TimeProgramCentralHeating::resetForTesting();
    m_zone = std::make_unique<CHZoneFunctionUnit>(m_bench.node.get(), UnitBench::zone(SixActivityZone, Zone));
    m_names = std::make_unique<UnitActivityNames>(m_zone.get());
    // The time program gets the names through a raw pointer, and cleanup resets the program before
    // m_names is freed.
    TimeProgramCentralHeating::setActivityNameProvider(m_names.get());
    const char *heatingNames[] = {"Sleep", "Home", "Away", "Morning", "Evening", "Own"};
    for (int i = 0; i < 6; ++i) {
        // Each name is written NUL-terminated under subindex i + 1, so subindices 1 to 6.
        m_bench.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x340D, uint8_t(i + 1),
                                   QByteArray(heatingNames[i]) + '\0');
        // Heating values 15 to 20 go under 0x340C and 25 to 30 under 0x3412, so each row shows a
        // distinct number.
        m_bench.setTenths(0x340C, uint8_t(i + 1), 15 + i);
        m_bench.setTenths(0x3412, uint8_t(i + 1), 25 + i);
    }
    m_bench.setByte(0x5431, Zone, 1);
    m_bench.setByte(0x3458, Zone, 0);
    m_bench.setByte(0x541D, Zone, 1);
    m_bench.setByte(0x5410, Zone, 0);
    m_bench.setByte(0x5413, Zone, 2);
    m_bench.setDay(0x3432, Zone, {{0, 0, 0}, {7, 0, 2}});
    m_bench.setDay(0x3433, Zone, {{6, 0, 1}});
    m_probe = std::make_unique<NavigationProbe>();
    m_edited.clear();
}

void TestActivitySetpoints::cleanup()
{
    // Runs in the reverse of init's order: probe, time program, names, zone, clock, then the bench
    // and the unit mapper.
    m_probe.reset();
    TimeProgramCentralHeating::resetForTesting();
    m_names.reset();
    m_zone.reset();
    m_clock.reset();
    m_bench.tearDown();
    FunctionUnitMapper::resetForTesting();
}

void TestActivitySetpoints::show(const std::shared_ptr<DataModel> &model)
{
    // A failed check here returns from this helper only, not from the test that called it.
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ListViewMenu")), NavigationRequest(10, nullptr)));
    QCOMPARE(m_probe->topModel(), model);
}

void TestActivitySetpoints::heatingMarksTheActivityInForce()
{
    auto model = std::make_shared<ActivitySetpointsHeatingDataModel>(m_zone.get());
    show(model);
    QCOMPARE(model->menuItems().size(), 6);
    // Row 2 is the activity in force, the name "Away" written under subindex 3.
    QCOMPARE(model->currentIndex(), 2);
    // No translator is installed here, so the translated parts come out as their ids.
    const QString described = QStringLiteral("ACTIVITY_TEMP_HEATING_SET_DESCRIPTION. ACITIVITY_CURRENT ");
    QVERIFY2(model->description().startsWith(described), qPrintable(model->description()));
    QVERIFY(model->description().contains(QStringLiteral("Away")));
    // The activity, then its zone.
    auto *away = qobject_cast<MetaDataPointRepresentation *>(model->menuItems().at(2));
    QVERIFY(away);
    QCOMPARE(away->name(), QStringLiteral("Away, Zone 1"));

    // Shown again: the activity is named once.
    const QString first = model->description();
    // The refresh must rebuild the description rather than add the activity's name a second time.
    NavigationManager::instance().refreshCurrentScreen();
    QCOMPARE(model->description(), first);
}

void TestActivitySetpoints::coolingStaysOnTheFirstRow()
{
    auto model = std::make_shared<ActivitySetpointsCoolingDataModel>(m_zone.get());
    // Set before showing so the test can see that showing puts cooling back on row 0, because
    // cooling marks no activity in force and its description names none.
    model->setCurrentIndex(4);
    show(model);
    QCOMPARE(model->currentIndex(), 0);
    QCOMPARE(model->description(), QStringLiteral("ACTIVITY_TEMP_COOLING_SET_DESCRIPTION"));
    QCOMPARE(model->menuItems().size(), 6);
}

void TestActivitySetpoints::missingNamesTakeTheDefaults()
{
    // With every name read failing, each row falls back to an untranslated default id, still
    // followed by the zone.
    for (uint8_t sub = 1; sub <= 6; ++sub)
        m_bench.failReads(0x340D, sub);
    auto model = std::make_shared<ActivitySetpointsHeatingDataModel>(m_zone.get());
    show(model);
    QStringList names;
    for (QObject *row : model->menuItems())
        names << row->property("name").toString();
    QCOMPARE(names.first(), QStringLiteral("ACTIVITY_SLEEP, Zone 1"));
    QCOMPARE(names.last(), QStringLiteral("ACTIVITY_CUSTOM, Zone 1"));
}

void TestActivitySetpoints::editedSetPointShowsOnReturn()
{
    auto model = std::make_shared<ActivitySetpointsHeatingDataModel>(m_zone.get());
    show(model);
    const QString before = model->menuItems().at(0)->property("value").toString();
    // There are only six rows, so index 7 opens no editor.
    model->setSelectedIndex(7); // outside: only the index moves
    QVERIFY(m_edited.isEmpty());
    model->setSelectedIndex(0);
    // Row 0 edits subindex 1.
    QCOMPARE(m_edited, QList<int>{1});
    // Written while the editor is on top, so the row shows the new value only if it re-reads it
    // when its screen comes back after confirmAndExit.
    m_bench.setTenths(0x340C, 1, 18.5);
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(m_probe->topModel(), std::shared_ptr<DataModel>(model));
    const QString after = model->menuItems().at(0)->property("value").toString();
    QVERIFY(after != before);
    QVERIFY2(after.startsWith(QStringLiteral("18.5")), qPrintable(after));
}

void TestActivitySetpoints::editorSaysWhatItSets_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "lang.en_GB" << "Zone 1: Away temperature";
    QTest::newRow("German") << "lang.de_DE" << "Zone 1: Temperatur Away";
}

// The editor behind a row names the zone and the activity whose temperature
// it sets.
void TestActivitySetpoints::editorSaysWhatItSets()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    // The translation resource is registered for this row only and is unregistered before the next
    // one.
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
    QTranslator translator;
    QVERIFY(translator.load(language, QStringLiteral(":/resources/translations/")));
    QCoreApplication::installTranslator(&translator);
    auto model = std::make_shared<ActivitySetpointsHeatingDataModel>(m_zone.get());
    show(model);
    // The translator is removed before the title is read, so a translated title shows that it was
    // fixed while the screen was being shown.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(QResource::unregisterResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
    auto *away = qobject_cast<MetaDataPointRepresentation *>(model->menuItems().at(2));
    QVERIFY(away);
    QCOMPARE(away->editorTitle(), title);
}

TAVRINO_TEST_MAIN(TestActivitySetpoints)
#include "tst_activitysetpoints.moc"
