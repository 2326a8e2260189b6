/*
 * Drives the installer code entry page through the page fixture. The code comes from a temporary
 * device configuration. Each digit is dialled on a wheel with Down presses and confirmed with
 * Select. The test then reads back the installer access level, the root notification, the
 * call-back count and the top screen. Every test starts over a recorded screen below, so when the
 * entry closes, that screen is back on top. The access level lives in the one object returned by
 * InstallerMode::instance(), so init and cleanup both put it back to User; a granted row would
 * otherwise carry Installer access into the next row.
 */
#include "app/codeentrydatamodel.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "deviceconfigfolder.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

// The installer code entry through its page: four wheels, the code from the
// device configuration, the access level, the notices and what comes next.
class TestCodeEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checkTheCode_data();
    void checkTheCode();
    void wheelsStopAtTheEndsAndBackLeaves();

private:
    // Turns the focused wheel down by the digit, then selects.
    bool enter(int digit)
    {
        // The wheel starts on 0, so that many Down presses land on the digit; for 0 only Select is
        // pressed. Any refused press ends the entry early with false.
        for (int i = 0; i < digit; ++i) {
            if (!m_pages->press(ButtonHandler::Down))
                return false;
        }
        return m_pages->press(ButtonHandler::Select);
    }

    std::unique_ptr<PageFixture> m_pages;
    // The screen under the entry; it is what becomes the top screen again once the entry closes.
    std::shared_ptr<ReEntryRecorder> m_below;
};

void TestCodeEntry::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
}

void TestCodeEntry::cleanupTestCase()
{
    m_pages.reset();
}

void TestCodeEntry::init()
{
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    m_below = std::make_shared<ReEntryRecorder>();
    QVERIFY(m_pages->show(m_below, QStringLiteral("BackgroundOnlyScreen")));
}

void TestCodeEntry::cleanup()
{
    m_pages->clear();
    m_below.reset();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

void TestCodeEntry::checkTheCode_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<bool>("granted");
    // "7205" holds the same digits as "2705" in another order, so a check on the digits alone,
    // ignoring their order, would pass it.
    const QByteArray code("{\"InstallerCode\": \"2705\"}");
    QTest::newRow("right code, no call-back") << code << "2705" << false << true;
    QTest::newRow("right code, call-back") << code << "2705" << true << true;
    QTest::newRow("digits in another order") << code << "7205" << true << false;
    QTest::newRow("last digit wrong") << code << "2706" << false << false;
    // Even "0000", where every wheel starts, is refused when no code is configured.
    QTest::newRow("no code configured") << QByteArray("{}") << "0000" << false << false;
    QTest::newRow("configured code not four digits") << QByteArray("{\"InstallerCode\": \"27a5\"}") << "2705"
                                                     << false << false;
}

void TestCodeEntry::checkTheCode()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, entered);
    QFETCH(bool, withCallback);
    QFETCH(bool, granted);
    // The folder stays in scope for the whole row, so the configuration is there when the entered
    // code is checked.
    DeviceConfigFolder folder(config);
    QVERIFY(folder.isValid());
    int calls = 0;
    int levelDuringCall = 0;
    CodeEntryDataModel::Callback callback;
    if (withCallback) {
        // Records the access level at call time, to show that access is already raised before the
        // call-back runs.
        callback = [&] {
            ++calls;
            levelDuringCall = InstallerMode::instance().getAccessModeInt();
        };
    }
    // The callback is left empty when withCallback is false; in that case a right code closes the
    // entry instead of calling out.
    auto entry = std::make_shared<CodeEntryDataModel>(callback, QStringLiteral("Installer access needed"));
    QVERIFY(m_pages->show(entry, QStringLiteral("CodeEntry")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Installer access needed"));
    // Each character's digitValue gives the number of Down presses: "2705" is 2, 7, 0 and 5
    // presses, each followed by a Select that moves focus to the next wheel.
    for (QChar digit : entered)
        QVERIFY(enter(digit.digitValue()));

    QCOMPARE(InstallerMode::instance().getAccessMode() == InstallerModeType::Installer, granted);
    QCOMPARE(m_pages->notificationText(), granted ? QStringLiteral("INSTALLER_ACCESS_GRANTED_NOTIFICATION") : QStringLiteral("INSTALLER_ACCESS_INCORRECT_NOTIFICATION"));
    // The call-back runs exactly once, and only on a granted code.
    QCOMPARE(calls, granted && withCallback ? 1 : 0);
    if (calls)
        QCOMPARE(levelDuringCall, int(InstallerModeType::Installer));
    // Without a call-back the entry closes; with one, or after a wrong code, it stays.
    QCOMPARE(m_pages->topScreenName(), granted && !withCallback ? QStringLiteral("BackgroundOnlyScreen") : QStringLiteral("CodeEntry"));
    // The rest applies only while the entry is still open after a wrong code, with focus left on
    // the last wheel.
    if (granted)
        return;
    // Select on the last wheel checks the same digits again.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    // Focus stays on the last wheel after a refusal, so one Select resubmits the same four digits,
    // and they are refused again.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(InstallerMode::instance().getAccessModeInt(), int(InstallerModeType::User));
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("CodeEntry"));
}

void TestCodeEntry::wheelsStopAtTheEndsAndBackLeaves()
{
    // The folder is not checked, since this test never enters a full code.
    DeviceConfigFolder folder("{\"InstallerCode\": \"9000\"}");
    auto entry = std::make_shared<CodeEntryDataModel>(nullptr, QString());
    QVERIFY(m_pages->show(entry, QStringLiteral("CodeEntry")));
    // No hint: the description shows.
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("INSTALLER_ACCESS_CODE_DESCRIPTION"));
    QQuickItem *first = m_pages->find(QStringLiteral("digitWheel0"));
    QVERIFY(first);
    // Up on 0 does not wrap to 9, and twelve Downs from 0 stop at 9 instead of wrapping round;
    // every press is still reported as handled.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(first->property("currentIndex").toInt(), 0);
    for (int i = 0; i < 12; ++i)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(first->property("currentIndex").toInt(), 9);
    // Back from the second wheel returns to the first; from the first it
    // leaves, the access level untouched.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_pages->page()->property("focusIndex").toInt(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_pages->page()->property("focusIndex").toInt(), 0);
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(InstallerMode::instance().getAccessModeInt(), int(InstallerModeType::User));
}

TAVRINO_TEST_MAIN(TestCodeEntry)
#include "tst_codeentry.moc"
