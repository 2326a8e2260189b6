/*
 * Checks that registerQmlEnums makes the WarningType and InstallerModeType enums usable from QML.
 * Their keys must read as the right numbers, both holder types must be creatable, and a module
 * that was not registered must fail to import. initTestCase registers the types and builds the
 * root object from qmlenums.qml once; every later slot reads its properties.
 */
#include "app/registerqmlenums.h"
#include "dictionary/warningtype.h"
#include "foundation/installermodetype.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestRegisterQmlEnums : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysInQml_data();
    void keysInQml();
    void holdersCreatable();
    void otherHoldersNotRegistered();

private:
    // The engine is declared before m_root, so the root object is destroyed first while its engine
    // still exists.
    QQmlEngine m_engine;
    QScopedPointer<QObject> m_root;
};

void TestRegisterQmlEnums::initTestCase()
{
    // Registration must come before the component is compiled, or the document's imports would not
    // resolve.
    registerQmlEnums();
    QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/qmlenums.qml")));
    m_root.reset(component.create());
    // On failure the message shows the QML errors of the component.
    QVERIFY2(m_root, qPrintable(component.errorString()));
}

void TestRegisterQmlEnums::keysInQml_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("expected");
    // The row name is the QML enum expression; the first column names the property of qmlenums.qml
    // that holds its value.
    QTest::newRow("WarningType.NoWarning") << "noWarning" << 0;
    QTest::newRow("WarningType.Locking") << "locking" << 4;
    QTest::newRow("InstallerModeType.User") << "user" << 1;
    QTest::newRow("InstallerModeType.PL5") << "pl5" << 4;
    QTest::newRow("InstallerModeType.Chimney") << "chimney" << 5;
}

void TestRegisterQmlEnums::keysInQml()
{
    QFETCH(QString, property);
    // An invalid QVariant means that the document has no such property.
    const QVariant value = m_root->property(property.toLatin1().constData());
    QVERIFY(value.isValid());
    QTEST(value.toInt(), "expected");
}

void TestRegisterQmlEnums::holdersCreatable()
{
    // The holders come back as QObject pointers; qobject_cast fails unless QML really created
    // objects of the registered types.
    QVERIFY(qobject_cast<WarningType *>(m_root->property("warningHolder").value<QObject *>()));
    QVERIFY(qobject_cast<InstallerModeType *>(m_root->property("modeHolder").value<QObject *>()));
}

void TestRegisterQmlEnums::otherHoldersNotRegistered()
{
    QQmlComponent component(&m_engine);
    // setData compiles at once with an empty URL, so any import error is known right after the
    // call.
    component.setData("import QtQuick 2.0\nimport ZoneTypeEnum 1.0\nQtObject {}", QUrl());
    QVERIFY(component.isError());
    // The error must name the missing module, not some other failure.
    QVERIFY(component.errorString().contains(QStringLiteral("ZoneTypeEnum")));
}

TAVRINO_TEST_MAIN(TestRegisterQmlEnums)
#include "tst_registerqmlenums.moc"
