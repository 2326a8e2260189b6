#include "app/qtquick1applicationviewer.h"
#include "foundation/installermode.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

class TestInstallerMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void levels();
    void setAccessModeAnnouncesThenPublishes();
    void sameModeAnnouncedAgain();
    void integerGetters();

private:
    static QVariant publishedIcon()
    {
        return QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(
            QStringLiteral("installerModeIcon"));
    }
};

void TestInstallerMode::init()
{
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

void TestInstallerMode::levels()
{
    const QMetaEnum e = QMetaEnum::fromType<InstallerModeType::InstallerModeEnum>();
    QCOMPARE(e.name(), "InstallerModeEnum");
    QStringList pairs;
    for (int i = 0; i < e.keyCount(); ++i)
        pairs << QStringLiteral("%1=%2").arg(QString::fromLatin1(e.key(i))).arg(e.value(i));
    QCOMPARE(pairs.join(QLatin1Char(' ')), QStringLiteral("User=1 Installer=2 Advanced=3 PL5=4 Chimney=5"));
    const QMetaObject &meta = InstallerModeType::staticMetaObject;
    QCOMPARE(meta.methodCount(), meta.methodOffset());
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

// Listeners of accessModeChangedTo run before the level is published; those of
// accessModeChanged, and QML bindings, already see the new level.
void TestInstallerMode::setAccessModeAnnouncesThenPublishes()
{
    InstallerMode &mode = InstallerMode::instance();
    QtQuick1ApplicationViewer *viewer = QtQuick1ApplicationViewer::instance();

    QQmlComponent component(viewer->engine());
    component.setData("import QtQuick 2.0\nQtObject { property int icon: installerModeIcon }", QUrl());
    QScopedPointer<QObject> binding(component.create(viewer->rootContext()));
    QVERIFY2(binding, qPrintable(component.errorString()));
    QCOMPARE(binding->property("icon").toInt(), 1);

    QStringList events;
    QMetaObject::Connection to = connect(&mode, &InstallerMode::accessModeChangedTo,
                                         [&](InstallerModeType::InstallerModeEnum m) {
                                             events << QStringLiteral("to %1 icon %2").arg(m).arg(publishedIcon().toInt());
                                         });
    QMetaObject::Connection changed = connect(&mode, &InstallerMode::accessModeChanged, [&] {
        events << QStringLiteral("changed icon %1 binding %2 mode %3")
                      .arg(publishedIcon().toInt())
                      .arg(binding->property("icon").toInt())
                      .arg(mode.getAccessModeInt());
    });

    mode.setAccessMode(InstallerModeType::Chimney);
    disconnect(to);
    disconnect(changed);

    QCOMPARE(events, QStringList({QStringLiteral("to 5 icon 1"), QStringLiteral("changed icon 5 binding 5 mode 5")}));
    QCOMPARE(publishedIcon(), QVariant(5));
}

void TestInstallerMode::sameModeAnnouncedAgain()
{
    InstallerMode &mode = InstallerMode::instance();
    mode.setAccessMode(InstallerModeType::Installer);
    QSignalSpy to(&mode, &InstallerMode::accessModeChangedTo);
    QSignalSpy changed(&mode, &InstallerMode::accessModeChanged);

    mode.setAccessMode(InstallerModeType::Installer);

    QCOMPARE(to.count(), 1);
    QCOMPARE(to.at(0).at(0).value<InstallerModeType::InstallerModeEnum>(), InstallerModeType::Installer);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(publishedIcon(), QVariant(2));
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
    QCOMPARE(publishedIcon(), QVariant(3));
    mode.setNavigationMode(InstallerModeType::User);

    // QML reaches the same values through the invokables.
    int fromMeta = 0;
    QVERIFY(QMetaObject::invokeMethod(&mode, "getAccessModeInt", Q_RETURN_ARG(int, fromMeta)));
    QCOMPARE(fromMeta, 3);
}

QTEST_MAIN(TestInstallerMode)
#include "tst_installermode.moc"
