/*
 * Drives the error popup pages through a page fixture and checks what they show and how they react
 * to buttons. Each test fills one shared ErrorEntry and posts it to the HMI event aggregator as an
 * ErrorPriorityEvent. It flushes the posted events, lays a background screen under the popup, then
 * shows the popup with its data model. It then checks texts, colours, navigation depth and the
 * commands recorded by the CommandNode. init resets the entry to the same baseline before every
 * test and cleanup clears the pages and the aggregator, so a test only sets what it varies.
 */
#include "app/activeerrordatamodel.h"
#include "app/activewatererrordatamodel.h"
#include "app/navigationmanager.h"
#include "appliance/errorpriorityevent.h"
#include "commandnode.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "hardware/vx7peripheralcontroller.h"
#include "home/createhomescreen.h"
#include "pagefixture.h"
#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizarderrordatamodel.h"
#include "system/errorentry.h"
#include "testmain.h"

#include <QColor>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Bare model for the background screen, so the popup has a screen beneath it: a screenCount of 2
// means popup over base, 1 means the popup has left.
class BaseModel : public DataModel
{
    Q_OBJECT
public:
    BaseModel()
        : DataModel(QStringLiteral("Base"), QString())
    {}
};

} // namespace

// The pages "ErrorPopup" and "WaterErrorPopup" on the real entry screen,
// pressed through the button handler.
class TestErrorPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheError_data();
    void showsTheError();
    void lockoutWithTheBlinkerHidden();
    void blinkerFollowsTheLedUntilHidden();
    void otherErrorIsDismissedWithSelect();
    void waterPopupShowsThePressure();
    void wizardStepSaysWhatTheErrorHolds_data();
    void wizardStepSaysWhatTheErrorHolds();

private:
    std::shared_ptr<ActiveErrorDataModel> showPopup(int priority, bool forceBlinkingOff);
    QString notice() const;
    // Reads the popup body's colour, which the blinker tests compare with red and with the resting
    // colour; it needs the body to be shown.
    QColor bodyColour() const { return m_pages->find(QStringLiteral("body"))->property("color").value<QColor>(); }

    // Created once in initTestCase and cleared after each test, so every test starts with no
    // screens.
    std::unique_ptr<PageFixture> m_pages;
    QTranslator m_english;
    // Collects in sent each command the popup issues, so tests can check that a reset went out or
    // that nothing did.
    CommandNode m_node;
    // The one error every test posts; init rebuilds its baseline fields each time.
    ErrorEntry m_current;
};

void TestErrorPopup::initTestCase()
{
    // The gauge is a painted type of the home layer.
    registerHomeScreen();
    // Made only after registration, so the QML it loads can use the registered home types.
    m_pages = std::make_unique<PageFixture>();
    // All expected texts are English; a missing translation file fails the whole run here instead
    // of every comparison.
    QVERIFY(m_english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestErrorPopup::cleanupTestCase()
{
    // Removed before the fixture is destroyed, since the translator outlives neither.
    QCoreApplication::removeTranslator(&m_english);
    m_pages.reset();
}

void TestErrorPopup::init()
{
    // Cleared first so fields a previous test set, such as the power-down reset flag or a water
    // group, do not carry over.
    m_current.clear();
    m_current.setNode(&m_node);
    m_current.setErrorGroup(1);
    m_current.setErrorCode(10);
    m_current.setKvoErrorCode(QStringLiteral("E.01.10"));
    m_current.setDeviceName(QStringLiteral("Boiler"));
    m_current.setDescription(QStringLiteral("Flame lost"));
    m_current.setTimestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
    // Emptied so each test sees only the commands it caused itself.
    m_node.sent.clear();
}

void TestErrorPopup::cleanup()
{
    m_pages->clear();
    // The aggregator is a singleton; resetting it keeps the error posted by one test from reaching
    // the next.
    HMIEventAggregator::resetForTesting();
}

// Returns null if either screen fails to show, which callers turn into a failed QVERIFY.
std::shared_ptr<ActiveErrorDataModel> TestErrorPopup::showPopup(int priority, bool forceBlinkingOff)
{
    m_current.setErrorPriority(priority);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    // Delivers the posted event at once, so the error is in place before the popup model is built.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    if (!m_pages->show(std::make_shared<BaseModel>(), QStringLiteral("BackgroundOnlyScreen")))
        return nullptr;
    // forceBlinkingOff is true for the plain lockout test and false where the blinker is under
    // test.
    auto popup = std::make_shared<ActiveErrorDataModel>(forceBlinkingOff);
    if (!m_pages->show(popup, QStringLiteral("ErrorPopup")))
        return nullptr;
    return popup;
}

QString TestErrorPopup::notice() const
{
    // The notification lives in the root, not in the page, so it is looked up there.
    QQuickItem *box = m_pages->findInRoot(QStringLiteral("generalNotification"));
    // An empty string means no notice, which the blinker test relies on with isEmpty.
    if (!box || !box->isVisible())
        return QString();
    return box->property("text").toString();
}

// Priority 0 is a lockout with a reset hint and a red circle, unless a power-down reset is
// required; 3 and 6 share the hide hint and orange; 7 is grey.
void TestErrorPopup::showsTheError_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("powerDownReset");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("circle");
    const QString hide = QStringLiteral("Press \u2713 to hide");
    QTest::newRow("lockout") << 0 << false << QStringLiteral("Press and hold \u2713 to reset") << QColor("red");
    QTest::newRow("lockout, too many resets")
        << 0 << true << QStringLiteral("Too many resets; switch the appliance off and on again") << QColor("red");
    QTest::newRow("blocking") << 3 << false << hide << QColor("#FF7800");
    QTest::newRow("warning") << 6 << false << hide << QColor("#FF7800");
    QTest::newRow("other warning") << 7 << false << hide << QColor("grey");
}

void TestErrorPopup::showsTheError()
{
    QFETCH(int, priority);
    QFETCH(bool, powerDownReset);
    QFETCH(QString, hint);
    QFETCH(QColor, circle);
    m_current.setPowerDownResetRequired(powerDownReset);
    // Blinking is forced off so the body keeps its resting state while texts are read.
    QVERIFY(showPopup(priority, true));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), hint);
    QCOMPARE(m_pages->find(QStringLiteral("errorIconCircle"))->property("color").value<QColor>(), circle);
    QCOMPARE(m_pages->text(QStringLiteral("errorCode")), QStringLiteral("Error code: E.01.10"));
    QCOMPARE(m_pages->text(QStringLiteral("timestamp")), QStringLiteral("04/03/2026 05:06: "));
    QCOMPARE(m_pages->find(QStringLiteral("description"))->property("text").toString(), QStringLiteral("Flame lost"));
    // The body opens below the bar.
    QTRY_VERIFY(m_pages->find(QStringLiteral("body"))->height() > 100);
}

void TestErrorPopup::lockoutWithTheBlinkerHidden()
{
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup(0, true);
    QVERIFY(popup);
    // A lockout is not hidden by a short select.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(notice(), QStringLiteral("This action is not available now"));
    QCOMPARE(m_pages->navigation().screenCount(), 2);
    QVERIFY(m_node.sent.isEmpty());

    // A long one resets it, and the popup collapses and leaves.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    // The long press issues exactly one command, and only then does the popup leave.
    QCOMPARE(m_node.sent, QStringList{"31/1"});
    QTRY_COMPARE(m_pages->navigation().screenCount(), 1);
    // Once the popup has left, its body is no longer found.
    QCOMPARE(m_pages->find(QStringLiteral("body")), nullptr);
}

void TestErrorPopup::blinkerFollowsTheLedUntilHidden()
{
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup(0, false);
    QVERIFY(popup);
    const QColor normal = bodyColour();
    // The body colour follows each red LED signal: on gives red, off gives back the resting
    // colour.
    emit VX7PeripheralController::instance().redLedStateChange(true);
    QCOMPARE(bodyColour(), QColor("red"));
    emit VX7PeripheralController::instance().redLedStateChange(false);
    QCOMPARE(bodyColour(), normal);
    // The LED is left on before Back, so hiding the blinker is seen as the colour returning to
    // rest despite the lit LED.
    emit VX7PeripheralController::instance().redLedStateChange(true);

    // Back only hides the blinker; the popup stays.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(bodyColour(), normal);
    QCOMPARE(m_pages->navigation().screenCount(), 2);
    QVERIFY(notice().isEmpty());
    // Hidden, the next back leaves.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QTRY_COMPARE(m_pages->navigation().screenCount(), 1);
    QVERIFY(m_node.sent.isEmpty());
}

void TestErrorPopup::otherErrorIsDismissedWithSelect()
{
    // Priority 3 is blocking: no blinker and no reset, and a short select closes it without
    // sending anything.
    QVERIFY(showPopup(3, false));
    // No blinker for a blocking error: a long select does nothing.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(m_pages->navigation().screenCount(), 2);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QTRY_COMPARE(m_pages->navigation().screenCount(), 1);
    QVERIFY(m_node.sent.isEmpty());
}

void TestErrorPopup::waterPopupShowsThePressure()
{
    // Group 2, code 6 at priority 3 is shown with the water popup; the KVO code set in init is
    // left unchanged.
    m_current.setErrorGroup(2);
    m_current.setErrorCode(6);
    m_current.setErrorPriority(3);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QVERIFY(m_pages->show(std::make_shared<BaseModel>(), QStringLiteral("BackgroundOnlyScreen")));
    auto popup = std::make_shared<ActiveWaterErrorDataModel>(nullptr, false);
    QVERIFY(m_pages->show(popup, QStringLiteral("WaterErrorPopup")));
    popup->setCurrentWaterPressure(0.64);
    QQuickItem *gauge = m_pages->find(QStringLiteral("waterGauge"));
    QVERIFY(gauge);
    // Before its scale is known there is no gauge (no bare needle, no full
    // red ring): the pressure stands alone.
    QVERIFY(!gauge->property("hasRange").toBool());
    QVERIFY(!gauge->isVisible());
    QVERIFY(m_pages->find(QStringLiteral("waterPressure"))->isVisible());
    // 0.64 is shown with one decimal as 0.6 bar.
    QCOMPARE(m_pages->text(QStringLiteral("waterPressure")), QStringLiteral("0.6 bar"));
    // The scale may come after the operating range.
    popup->setGaugeMaximumValue(4.0);
    QVERIFY(gauge->property("hasRange").toBool());
    QVERIFY(gauge->isVisible());
    QVERIFY(gauge->findChild<QQuickItem *>(QStringLiteral("needle"))->isVisible());
    QCOMPARE(m_pages->text(QStringLiteral("waterPressure")), QStringLiteral("0.6 bar"));
    QCOMPARE(gauge->width(), 155.0);
    QCOMPARE(gauge->property("currentValue").toDouble(), 0.64);
    QCOMPARE(gauge->property("maxValue").toDouble(), popup->gaugeMaximumValue());
    QCOMPARE(gauge->property("operatingRangeNominalValue").toDouble(), 2.0);
    // The code line still reads E.01.10 although group and code changed, because the displayed
    // code is the KVO string from init.
    QCOMPARE(m_pages->text(QStringLiteral("errorCode")), QStringLiteral("Error code: E.01.10"));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QTRY_COMPARE(m_pages->navigation().screenCount(), 1);
}

void TestErrorPopup::wizardStepSaysWhatTheErrorHolds_data()
{
    // Select and back do not close a wizard's error step (the wizard shows
    // it again while the error lasts): the hint names only what does. The
    // menu button leaves it once commissioning has been completed; within
    // the commissioning wizard it is not available.
    QTest::addColumn<int>("priority");
    // Stored as a string, as the database takes it, and written through DatabaseManager before the
    // step model is built.
    QTest::addColumn<QString>("wizardCompleted");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hint");
    const QString held = QStringLiteral("The gas calibration cannot run while this error is active. ");
    QTest::newRow("blocking")
        << 3 << "true" << "en_GB"
        << held + QStringLiteral("It goes on once the error is gone; press Menu to leave.");
    QTest::newRow("blocking, within the commissioning wizard")
        << 3 << "false" << "en_GB" << held + QStringLiteral("It goes on once the error is gone.");
    QTest::newRow("lockout") << 0 << "true" << "en_GB" << held + QStringLiteral("Press and hold \u2713 to reset");
    QTest::newRow("blocking, in German")
        << 3 << "true" << "de_DE"
        << QStringLiteral("Die Gaskalibrierung kann wegen dieses Fehlers nicht laufen. Ist der Fehler behoben, geht es "
                          "weiter; Men\u00fc zum Verlassen.");
    QTest::newRow("blocking, in German, within the commissioning wizard")
        << 3 << "false" << "de_DE"
        << QStringLiteral("Die Gaskalibrierung kann wegen dieses Fehlers nicht laufen. Ist der Fehler behoben, geht es "
                          "weiter.");
}

void TestErrorPopup::wizardStepSaysWhatTheErrorHolds()
{
    QFETCH(int, priority);
    QFETCH(QString, wizardCompleted);
    QFETCH(QString, language);
    QFETCH(QString, hint);
    // The database writes into this throwaway folder; the scope guard points it back on every
    // exit, including a failed QVERIFY.
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(settings.path());
    const auto restore = qScopeGuard([] { JsonSettingsStore::setApplicationFolderForTesting(QString()); });
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));
    // The step is made in one language and shown in the one active then.
    auto step = std::make_shared<WizardErrorDataModel>(nullptr, "BOILER_CALIBRATION_HELD_BY_ERROR");
    QTranslator other;
    QVERIFY(other.load(QStringLiteral(":/resources/translations/lang.%1.qm").arg(language)));
    // Installed over English; for en_GB rows the same texts result.
    QCoreApplication::installTranslator(&other);
    m_current.setErrorPriority(priority);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_current), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QVERIFY(m_pages->show(std::make_shared<BaseModel>(), QStringLiteral("BackgroundOnlyScreen")));
    const bool shown = m_pages->show(step, QStringLiteral("ErrorPopup"));
    // Read before the translator is removed, and shown is checked only afterwards, so a failure
    // never leaves the translator installed.
    const QString text = m_pages->text(QStringLiteral("hintText"));
    QCoreApplication::removeTranslator(&other);
    QVERIFY(shown);
    QCOMPARE(text, hint);
}

TAVRINO_TEST_MAIN(TestErrorPopup)
#include "tst_errorpopup.moc"
