/*
 * Tests the InstallerMode singleton, which holds an access level announced through two signals and
 * a separate navigation level that is not announced. The instance lives across test functions, so
 * init puts the access level back to User before each one. The tests pin the enum's keys and
 * values, and the order and content of the signals that setAccessMode emits. They also check that
 * a repeated level is still announced, and that the int getters give the same values whether
 * called directly or through the meta-object.
 */
#include "foundation/installermode.h"
#include "testmain.h"

#include <QMetaEnum>
#include <QtTest>

class TestInstallerMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void levels();
    void setAccessModeAnnouncesTwice();
    void sameModeAnnouncedAgain();
    void integerGetters();
};

void TestInstallerMode::init()
{
    // Only the access level is reset here; integerGetters puts the navigation level back itself
    // after changing it.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

void TestInstallerMode::levels()
{
    const QMetaEnum e = QMetaEnum::fromType<InstallerModeType::InstallerModeEnum>();
    QCOMPARE(e.name(), "InstallerModeEnum");
    QStringList pairs;
    for (int i = 0; i < e.keyCount(); ++i)
        pairs << QStringLiteral("%1=%2").arg(QString::fromLatin1(e.key(i))).arg(e.value(i));
    // Key order and numbers form a contract, because the int getters return these values, e.g. 3
    // for Advanced.
    QCOMPARE(pairs.join(QLatin1Char(' ')), QStringLiteral("User=1 Installer=2 Advanced=3 PL5=4 Chimney=5"));
    const QMetaObject &meta = InstallerModeType::staticMetaObject;
    // Method and property counts equal their offsets, so InstallerModeType adds no methods or
    // properties of its own and only carries the enum.
    QCOMPARE(meta.methodCount(), meta.methodOffset());
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

// accessModeChangedTo comes first, then accessModeChanged, both with the
// new level already held.
void TestInstallerMode::setAccessModeAnnouncesTwice()
{
    InstallerMode &mode = InstallerMode::instance();
    QStringList events;
    QMetaObject::Connection to = connect(&mode, &InstallerMode::accessModeChangedTo,
                                         [&](InstallerModeType::InstallerModeEnum m) {
                                             // Reading getAccessModeInt inside the slot shows that
                                             // the stored level is already updated when the signal
                                             // fires.
                                             events << QStringLiteral("to %1 mode %2").arg(m).arg(mode.getAccessModeInt());
                                         });
    QMetaObject::Connection changed = connect(&mode, &InstallerMode::accessModeChanged, [&] {
        events << QStringLiteral("changed mode %1").arg(mode.getAccessModeInt());
    });

    mode.setAccessMode(InstallerModeType::Chimney);
    // The lambdas capture locals by reference, so they are disconnected before those locals go out
    // of scope and later mode changes cannot reach them.
    disconnect(to);
    disconnect(changed);

    // Chimney has the value 5, so both the argument and the getter read 5, and accessModeChangedTo
    // comes first.
    QCOMPARE(events, QStringList({QStringLiteral("to 5 mode 5"), QStringLiteral("changed mode 5")}));
}

void TestInstallerMode::sameModeAnnouncedAgain()
{
    InstallerMode &mode = InstallerMode::instance();
    mode.setAccessMode(InstallerModeType::Installer);
    QSignalSpy to(&mode, &InstallerMode::accessModeChangedTo);
    QSignalSpy changed(&mode, &InstallerMode::accessModeChanged);

    // Setting the level already held still emits each signal exactly once, so a listener cannot
    // take a signal to mean a real change.
    mode.setAccessMode(InstallerModeType::Installer);

    QCOMPARE(to.count(), 1);
    QCOMPARE(to.at(0).at(0).value<InstallerModeType::InstallerModeEnum>(), InstallerModeType::Installer);
    QCOMPARE(changed.count(), 1);
}

void TestInstallerMode::integerGetters()
{
    InstallerMode &mode = InstallerMode::instance();
    mode.setAccessMode(InstallerModeType::Advanced);
    QCOMPARE(mode.getAccessMode(), InstallerModeType::Advanced);
    QCOMPARE(mode.getAccessModeInt(), 3);
    QCOMPARE(mode.getNavigationMode(), InstallerModeType::User);
    QCOMPARE(mode.getNavigationModeInt(), 1);

    // The navigation mode is held apart: no signal and no QML property.
    QSignalSpy changed(&mode, &InstallerMode::accessModeChanged);
    mode.setNavigationMode(InstallerModeType::PL5);
    QCOMPARE(mode.getNavigationModeInt(), 4);
    QCOMPARE(mode.getAccessModeInt(), 3);
    QCOMPARE(changed.count(), 0);
    mode.setNavigationMode(InstallerModeType::User);

    // QML reaches the same values through the invokables.
    int fromMeta = 0;
    // invokeMethod by name succeeds only if getAccessModeInt is registered with the meta-object,
    // which is how QML reaches it.
    QVERIFY(QMetaObject::invokeMethod(&mode, "getAccessModeInt", Q_RETURN_ARG(int, fromMeta)));
    QCOMPARE(fromMeta, 3);
}

TAVRINO_TEST_MAIN(TestInstallerMode)
#include "tst_installermode.moc"
