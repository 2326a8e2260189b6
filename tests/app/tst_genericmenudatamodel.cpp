/*
 * Checks GenericMenuDataModel, and the FunctionUnitWidgetDataModel built on it, against a
 * CountedMenu description whose LoggingRow rows write their refreshes and activations into one
 * shared RowLog. Each test installs a RecordingQmlRoot in init and removes it in cleanup. In
 * between, the test drives a model through screenEntered, screenExited and screenBackReEntered,
 * then reads back the rows, the current index, the status bar title and the model's
 * itemRefreshTimer child. Row activation arrives as a posted event, so tests turn the event loop
 * before reading RowLog, and rows released with deleteLater are removed by flushing DeferredDelete
 * events.
 */
#include "app/functionunitwidgetdatamodel.h"
#include "app/genericmenudatamodel.h"
#include "app/menudescription.h"
#include "app/menuitemrepresentation.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "recordingqmlroot.h"
#include "testmain.h"

#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Shared by every row a test creates, so the counts survive the model swapping its rows for new
// ones; init resets it for each test.
struct RowLog
{
    // Total updateValue calls over all rows.
    int updates = 0;
    // Names of the rows whose onSelected ran, in the order they ran.
    QStringList selected;
};

// A row that writes into a RowLog it does not own; here the log is the fixture's member, which
// outlives every row.
class LoggingRow : public MenuItemRepresentation
{
    Q_OBJECT
public:
    LoggingRow(const QString &name, RowLog *log) : m_log(log) { setName(name); }
    void updateValue() override { ++m_log->updates; }
    void onSelected() override { m_log->selected << name(); }

private:
    RowLog *m_log;
};

// A menu of `rows` rows (its unit's name in front of each when built for a
// unit).
class CountedMenu : public MenuDescription
{
    Q_OBJECT
public:
    CountedMenu(const QString &menuName, bool functionUnitBased, RowLog *log) : m_log(log)
    {
        setName(menuName);
        setScreenName(QStringLiteral("ListViewMenu"));
        setFunctionUnitBased(functionUnitBased);
    }
    QString title() const override { return name() + QStringLiteral(" title"); }
    QString description() const override { return name() + QStringLiteral(" help"); }
    QList<QObject *> createMenuItems() override { return build(QString()); }
    // For a unit named "Zone", row 0 is named "Zone0"; a null unit gives the prefix "?" and the
    // unit-less builder gives bare numbers such as "0".
    QList<QObject *> createMenuItems(IFunctionUnit *unit) override { return build(unit ? unit->getName() : "?"); }

    // Tests lower this between builds to imitate a list that has shrunk.
    int rows = 3;
    // Counts calls to build from either builder, so a test can tell when the model built its rows
    // again.
    int builds = 0;

private:
    // Returns rows + 1 items, for example 4 with the default 3, because a plain QObject is
    // appended last. Tests use it to show the model skips items that are not
    // MenuItemRepresentation: it is never refreshed or activated.
    QList<QObject *> build(const QString &prefix)
    {
        ++builds;
        QList<QObject *> list;
        for (int i = 0; i < rows; ++i)
            list << new LoggingRow(prefix + QString::number(i), m_log);
        list << new QObject; // not a row
        return list;
    }
    RowLog *m_log;
};

// Only direct children are searched, so no timer owned by a row can match; the result is null if
// the model has no such timer.
QTimer *itemRefreshTimer(GenericMenuDataModel &model)
{
    return model.findChild<QTimer *>(QStringLiteral("itemRefreshTimer"), Qt::FindDirectChildrenOnly);
}

// Reads the context property that the model writes on entry and on back re-entry.
QString statusBarTitle()
{
    return QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")).toString();
}

} // namespace

class TestGenericMenuDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void takesTitleAndRowsFromTheDescription();
    void selection_data();
    void selection();
    void selectionDroppedWithTheModel();
    void entryRebuildsTheRows();
    void backIntoAShrunkList_data();
    void backIntoAShrunkList();
    void valuesRefreshOnlyForFunctionUnitMenus_data();
    void valuesRefreshOnlyForFunctionUnitMenus();
    void withoutDescription();
    void sameMenuByName();
    void functionUnitRows();

private:
    RowLog m_rows;
    RecordingQmlRoot m_root;
};

void TestGenericMenuDataModel::init()
{
    m_rows = RowLog();
    QmlRoot::setObject(&m_root);
}

void TestGenericMenuDataModel::cleanup()
{
    QmlRoot::setObject(nullptr);
    // Deletes the rows that models released with deleteLater before the next test starts, so none
    // of them is deleted while a later test turns the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGenericMenuDataModel::takesTitleAndRowsFromTheDescription()
{
    CountedMenu menu(QStringLiteral("Settings"), false, &m_rows);
    GenericMenuDataModel model(&menu);
    QCOMPARE(model.title(), QStringLiteral("Settings title"));
    QCOMPARE(model.description(), QStringLiteral("Settings help"));
    // Three rows plus the trailing plain QObject; each has been reparented to the model.
    QCOMPARE(model.menuItems().size(), 4);
    for (QObject *row : model.menuItems())
        QCOMPARE(row->parent(), &model);
    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(model.menuDescription(), &menu);
}

void TestGenericMenuDataModel::selection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("selected");
    // A negative index is clamped to 0 and activates row "0". Index 3 is the plain QObject and 4
    // lies past the end, so neither moves the current index off 0 nor activates anything.
    QTest::newRow("negative counts as 0") << -3 << 0 << QStringList({"0"});
    QTest::newRow("second") << 1 << 1 << QStringList({"1"});
    QTest::newRow("not a row") << 3 << 0 << QStringList();
    QTest::newRow("past the end") << 4 << 0 << QStringList();
}

void TestGenericMenuDataModel::selection()
{
    QFETCH(int, index);
    QFETCH(int, current);
    QFETCH(QStringList, selected);
    CountedMenu menu(QStringLiteral("Settings"), false, &m_rows);
    GenericMenuDataModel model(&menu);
    // Called through the meta-object, the way a QML caller would reach setSelectedIndex.
    QVERIFY(QMetaObject::invokeMethod(&model, "setSelectedIndex", Q_ARG(int, index)));
    QCOMPARE(model.currentIndex(), current);
    // The row is activated once the call has returned.
    QVERIFY(m_rows.selected.isEmpty());
    // Delivers the posted activation.
    QCoreApplication::processEvents();
    QCOMPARE(m_rows.selected, selected);
}

void TestGenericMenuDataModel::selectionDroppedWithTheModel()
{
    CountedMenu menu(QStringLiteral("Settings"), false, &m_rows);
    {
        GenericMenuDataModel model(&menu);
        model.setSelectedIndex(0);
    }
    // The model was destroyed before the event loop turned, so its pending activation must not
    // reach the row.
    QCoreApplication::processEvents();
    QVERIFY(m_rows.selected.isEmpty());

    // Nor does a row run that is gone by then.
    GenericMenuDataModel model(&menu);
    model.setSelectedIndex(2);
    // onEntry replaces the rows. Flushing DeferredDelete then deletes the old row 2 before its
    // posted activation can run.
    model.onEntry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(m_rows.selected.isEmpty());
}

void TestGenericMenuDataModel::entryRebuildsTheRows()
{
    CountedMenu menu(QStringLiteral("Settings"), true, &m_rows);
    GenericMenuDataModel model(&menu);
    const QList<QObject *> first = model.menuItems();
    model.setCurrentIndex(2);
    model.screenEntered();
    QCOMPARE(model.currentIndex(), 0);
    // One build in the constructor and one on entry.
    QCOMPARE(menu.builds, 2);
    QCOMPARE(model.menuItems().size(), 4);
    // Entry creates new row objects rather than reusing the old ones.
    QVERIFY(model.menuItems().at(0) != first.at(0));
    QCOMPARE(statusBarTitle(), QStringLiteral("Settings title"));
    QVERIFY(itemRefreshTimer(model)->isActive());
    QCOMPARE(itemRefreshTimer(model)->interval(), 5000);
    // Entry alone refreshes no values; only back re-entry and the timer do.
    QCOMPARE(m_rows.updates, 0);

    model.screenExited();
    QVERIFY(!itemRefreshTimer(model)->isActive());
}

void TestGenericMenuDataModel::backIntoAShrunkList_data()
{
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<int>("current");
    // rowsLeft is the row count after shrinking, and current is the expected index. With 1 row
    // there are 2 items, so the highlighted index 2 is clamped to the last item, 1. With 3 rows (4
    // items) index 2 stays; an empty list gives -1.
    QTest::newRow("shrunk below the highlighted row") << 1 << 1; // one row and the object
    QTest::newRow("still long enough") << 3 << 2;
    QTest::newRow("empty") << -1 << -1;
}

void TestGenericMenuDataModel::backIntoAShrunkList()
{
    QFETCH(int, rowsLeft);
    QFETCH(int, current);
    CountedMenu menu(QStringLiteral("Settings"), false, &m_rows);
    GenericMenuDataModel model(&menu);
    model.screenEntered();
    model.setCurrentIndex(2);
    model.screenExited();
    menu.rows = rowsLeft;
    if (rowsLeft < 0) {
        // A builder that returns nothing at all.
        class EmptyMenu : public CountedMenu
        {
        public:
            using CountedMenu::CountedMenu;
            // Overrides only the builder without a unit, which is the one a model that is not
            // function-unit based calls.
            QList<QObject *> createMenuItems() override { return {}; }
        };
        EmptyMenu empty(QStringLiteral("Empty"), false, &m_rows);
        GenericMenuDataModel emptyModel(&empty);
        emptyModel.screenEntered();
        emptyModel.screenExited();
        emptyModel.screenBackReEntered();
        QCOMPARE(emptyModel.currentIndex(), current);
        return;
    }
    // Back re-entry builds the rows again from the shrunk menu, then clamps the highlight.
    model.screenBackReEntered();
    QCOMPARE(model.currentIndex(), current);
    QVERIFY(itemRefreshTimer(model)->isActive());
}

void TestGenericMenuDataModel::valuesRefreshOnlyForFunctionUnitMenus_data()
{
    QTest::addColumn<bool>("functionUnitBased");
    QTest::newRow("function-unit menu") << true;
    QTest::newRow("other menu") << false;
}

void TestGenericMenuDataModel::valuesRefreshOnlyForFunctionUnitMenus()
{
    QFETCH(bool, functionUnitBased);
    CountedMenu menu(QStringLiteral("Settings"), functionUnitBased, &m_rows);
    GenericMenuDataModel model(&menu);
    model.screenEntered();
    model.screenExited();
    model.screenBackReEntered();
    // 3 means one updateValue per row; the trailing plain QObject gets none.
    QCOMPARE(m_rows.updates, functionUnitBased ? 3 : 0);

    // The timer's turn comes: refresh for the function-unit menu only.
    m_rows.updates = 0;
    QTimer *timer = itemRefreshTimer(model);
    QSignalSpy turns(timer, &QTimer::timeout);
    // Restarting at 0 ms makes the timeout arrive on the next event-loop turn instead of after
    // 5000 ms.
    timer->start(0);
    QVERIFY(turns.wait());
    timer->stop();
    QCOMPARE(m_rows.updates, functionUnitBased ? 3 : 0);
}

void TestGenericMenuDataModel::withoutDescription()
{
    // With a null description the model has no rows, and entering does not fail.
    GenericMenuDataModel model(nullptr);
    model.setTitle(QStringLiteral("Nothing"));
    QVERIFY(model.menuItems().isEmpty());
    model.screenEntered();
    QVERIFY(model.menuItems().isEmpty());
    model.screenExited();
    LogCapture log;
    model.screenBackReEntered();
    const QStringList warnings = log.linesContaining(QStringLiteral("No menu description available"));
    QCOMPARE(warnings.size(), 1);
    // The single warning carries the model's source file name.
    QVERIFY(warnings.at(0).contains(QStringLiteral("genericmenudatamodel.cpp")));
    QCOMPARE(statusBarTitle(), QStringLiteral("Nothing"));
    QVERIFY(itemRefreshTimer(model)->isActive());

    // Null unit and null description; the warning comes from that model's own source file.
    FunctionUnitWidgetDataModel unitModel(nullptr, nullptr);
    log.clear();
    unitModel.screenBackReEntered();
    QCOMPARE(log.linesContaining(QStringLiteral("functionunitwidgetdatamodel.cpp")).size(), 1);
}

void TestGenericMenuDataModel::sameMenuByName()
{
    CountedMenu first(QStringLiteral("MainMenu"), false, &m_rows);
    CountedMenu second(QStringLiteral("MainMenu"), false, &m_rows);
    CountedMenu small(QStringLiteral("mainmenu"), false, &m_rows);
    GenericMenuDataModel model(&first);
    // Names are compared exactly, so "MainMenu" and "mainmenu" differ.
    QVERIFY(model.isSameAs(std::make_shared<GenericMenuDataModel>(&second)));
    QVERIFY(!model.isSameAs(std::make_shared<GenericMenuDataModel>(&small)));
    // A function-unit menu of the same name counts as the same menu.
    QVERIFY(model.isSameAs(std::make_shared<FunctionUnitWidgetDataModel>(nullptr, &second)));
    // A plain DataModel never matches a menu model.
    QVERIFY(!model.isSameAs(std::make_shared<DataModel>(QString(), QString())));
    // Without two descriptions the kind of model decides.
    QVERIFY(model.isSameAs(std::make_shared<GenericMenuDataModel>(nullptr)));
}

void TestGenericMenuDataModel::functionUnitRows()
{
    CountedMenu menu(QStringLiteral("FG0101_A_02"), true, &m_rows);
    menu.rows = 2;
    FakeFunctionUnit unit(nullptr, nullptr, QStringLiteral("Zone"));
    FunctionUnitWidgetDataModel model(&unit, &menu);
    QCOMPARE(model.functionUnit(), static_cast<IFunctionUnit *>(&unit));
    // Built without the unit at first, for the unit once shown.
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model.menuItems().at(0))->name(), QStringLiteral("0"));
    model.screenEntered();
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model.menuItems().at(0))->name(), QStringLiteral("Zone0"));
    model.screenExited();
    menu.rows = 1;
    model.screenBackReEntered();
    // Back re-entry builds for the unit again: 1 row plus the plain QObject gives 2 items, still
    // with the "Zone" prefix.
    QCOMPARE(model.menuItems().size(), 2);
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model.menuItems().at(0))->name(), QStringLiteral("Zone0"));
}

TAVRINO_TEST_MAIN(TestGenericMenuDataModel)
#include "tst_genericmenudatamodel.moc"
