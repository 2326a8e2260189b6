/*
 * Tests MenuItemRepresentation, the base row class: its default values, its property setters, the
 * section name fallback, visibility driven by availability, the menuItemLargerThan sort order, and
 * the publishing of its item type enum to QML. The setter test reaches each property through the
 * meta-object by name, so one test body covers every text and flag property. The sorting tests
 * build parented rows and free them with qDeleteAll.
 */
#include "app/menuitemrepresentation.h"
#include "app/registerqmlenums.h"
#include "logcapture.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

class UnavailableRow : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // Can be switched between tests, so updateVisibility can be seen turning visibility both off
    // and on.
    bool isAvailable() override { return available; }
    bool available = false;
};

// Names the rows of a list, in order.
QString names(const QList<QObject *> &rows)
{
    QStringList list;
    for (QObject *row : rows)
        list << static_cast<MenuItemRepresentation *>(row)->name();
    return list.join(QLatin1Char(','));
}

} // namespace

class TestMenuItemRepresentation : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersEmitOnChange_data();
    void settersEmitOnChange();
    void sectionNameFallsBackToTheItemType();
    void visibilityFollowsAvailability();
    void sortOrder_data();
    void sortOrder();
    void comparingOddObjects();
    void itemTypeIsPublishedToQml();
};

void TestMenuItemRepresentation::defaults()
{
    MenuItemRepresentation row;
    QVERIFY(row.visible());
    QVERIFY(!row.readOnly());
    QVERIFY(!row.blink());
    QVERIFY(!row.checkable());
    QVERIFY(!row.checked());
    QCOMPARE(row.itemType(), MenuItemRepresentation::STATIC_MENU);
    QCOMPARE(row.order(), 0.0F);
    QCOMPARE(row.getWizardRelevanceLevel(), 0);
    QVERIFY(row.isAvailable());
    QVERIFY(row.name().isEmpty());
}

void TestMenuItemRepresentation::settersEmitOnChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    for (const char *text : {"description", "name", "symbolicName", "value", "icon", "iconSelected", "sectionName"})
        QTest::newRow(text) << QString::fromLatin1(text) << QVariant(QStringLiteral("text"));
    for (const char *flag : {"blink", "readOnly", "checkable", "checked"})
        QTest::newRow(flag) << QString::fromLatin1(flag) << QVariant(true);
    QTest::newRow("visible") << QStringLiteral("visible") << QVariant(false);
    QTest::newRow("itemType") << QStringLiteral("itemType") << QVariant(int(MenuItemRepresentation::ERROR_OK));
}

void TestMenuItemRepresentation::settersEmitOnChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    MenuItemRepresentation row;
    const QMetaObject *meta = row.metaObject();
    // Finds the property and its notify signal by name, so each data row only gives a property
    // name and a value.
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(qPrintable(property)));
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy changes(&row, metaProperty.notifySignal());

    QVERIFY(metaProperty.write(&row, value));
    QCOMPARE(changes.count(), 1);
    // For string values both sides convert to 0, which is why strings are compared again as text
    // below.
    QCOMPARE(changes.at(0).at(0).toInt(), value.toInt()); // the new value, for numbers and flags
    if (value.type() == QVariant::String) {
        QCOMPARE(changes.at(0).at(0).toString(), value.toString());
        QCOMPARE(metaProperty.read(&row).toString(), value.toString());
    }
    QCOMPARE(metaProperty.read(&row).toInt(), value.toInt());

    // Writing the same value a second time must emit no further signal.
    QVERIFY(metaProperty.write(&row, value));
    QCOMPARE(changes.count(), 1);
}

void TestMenuItemRepresentation::sectionNameFallsBackToTheItemType()
{
    MenuItemRepresentation row;
    // With no section name set, the item type's number stands in: STATIC_MENU gives "0" and
    // DATAPOINT_READONLY gives "3".
    QCOMPARE(row.sectionName(), QStringLiteral("0"));
    row.setItemType(MenuItemRepresentation::DATAPOINT_READONLY);
    QCOMPARE(row.sectionName(), QStringLiteral("3"));
    QCOMPARE(row.property("sectionName").toString(), QStringLiteral("3"));
    row.setSectionName(QStringLiteral("Temperatures"));
    QCOMPARE(row.sectionName(), QStringLiteral("Temperatures"));
}

void TestMenuItemRepresentation::visibilityFollowsAvailability()
{
    UnavailableRow row;
    QVERIFY(row.visible());
    QSignalSpy visibility(&row, &MenuItemRepresentation::visibleChanged);
    // The first update hides the row and emits false once. The second update changes nothing, so
    // the count stays at 1.
    row.updateVisibility();
    QVERIFY(!row.visible());
    row.updateVisibility();
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(visibility.at(0).at(0).toBool(), false);
    row.available = true;
    row.updateVisibility();
    QVERIFY(row.visible());
}

void TestMenuItemRepresentation::sortOrder_data()
{
    QTest::addColumn<QList<float>>("orders");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sorted");
    // A larger order goes first, and equal orders fall back to the names in character-code order.
    // Here "b" with 0.9 leads, then "A" before "B".
    QTest::newRow("larger order first, then by name") << QList<float>({0.5F, 0.9F, 0.5F})
                                                      << QStringList({"B", "b", "A"}) << "b,A,B";
    QTest::newRow("capitals before small letters") << QList<float>({0.5F, 0.5F}) << QStringList({"a", "B"}) << "B,a";
    QTest::newRow("all equal orders") << QList<float>({0.0F, 0.0F, 0.0F}) << QStringList({"c", "a", "b"})
                                      << "a,b,c";
}

void TestMenuItemRepresentation::sortOrder()
{
    QFETCH(QList<float>, orders);
    QFETCH(QStringList, names);
    QFETCH(QString, sorted);
    QList<QObject *> rows;
    for (int i = 0; i < orders.size(); ++i) {
        auto *row = new MenuItemRepresentation(this);
        row->setOrder(orders.at(i));
        row->setName(names.at(i));
        rows << row;
    }
    std::sort(rows.begin(), rows.end(), menuItemLargerThan);
    QCOMPARE(::names(rows), sorted);
    qDeleteAll(rows);
}

void TestMenuItemRepresentation::comparingOddObjects()
{
    MenuItemRepresentation row;
    QObject foreign;
    LogCapture log;
    // A null on either side compares as false and logs nothing.
    QVERIFY(!menuItemLargerThan(&row, nullptr));
    QVERIFY(!menuItemLargerThan(nullptr, &row));
    QVERIFY(log.text().isEmpty());

    // An object that is not a MenuItemRepresentation compares as false and logs one warning.
    QVERIFY(!menuItemLargerThan(&row, &foreign));
    const QStringList warnings = log.linesContaining(QStringLiteral("No proper cast for 0x"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.at(0).contains(QStringLiteral("WARNING")));

    // Orders that are not numbers never go first.
    MenuItemRepresentation notANumber;
    // A NaN order compares as false in both directions, so it is never placed ahead of another
    // row.
    notANumber.setOrder(std::nanf(""));
    QVERIFY(!menuItemLargerThan(&notANumber, &row));
    QVERIFY(!menuItemLargerThan(&row, &notANumber));
}

void TestMenuItemRepresentation::itemTypeIsPublishedToQml()
{
    // Registers the enums before the component is compiled, because the QML imports "MenuItemType
    // 1.0" from them.
    registerQmlEnums();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport MenuItemType 1.0\n"
                      "QtObject { property int readOnlyType: MenuItemType.DATAPOINT_READONLY\n"
                      "           property int okType: MenuItemType.ERROR_OK }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // The values seen in QML must match the C++ enum values: 3 for DATAPOINT_READONLY and 7 for
    // ERROR_OK.
    QCOMPARE(object->property("readOnlyType").toInt(), 3);
    QCOMPARE(object->property("okType").toInt(), 7);
}

TAVRINO_TEST_MAIN(TestMenuItemRepresentation)
#include "tst_menuitemrepresentation.moc"
