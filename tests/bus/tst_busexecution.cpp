/*
 * Table test of busExecutionFromArguments. --sim wins over --router in either order, and other
 * arguments between them make no difference. Only exact, case-sensitive whole arguments count, so
 * longer words, another case or an option value fall back to the CAN handler plug-in.
 */
#include "bus/busexecution.h"
#include "testmain.h"

#include <QtTest>

// Needed so that BusExecution can be a QTest data column.
Q_DECLARE_METATYPE(BusExecution)

class TestBusExecution : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestBusExecution::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<BusExecution>("expected");

    QTest::newRow("none") << QStringList {"tavrino"} << BusExecution::CanHandlerPlugin;
    QTest::newRow("sim") << QStringList {"tavrino", "--sim"} << BusExecution::Simulation;
    QTest::newRow("router") << QStringList {"tavrino", "--router"} << BusExecution::CanIpRouter;
    QTest::newRow("sim before router") << QStringList {"tavrino", "--sim", "--router"} << BusExecution::Simulation;
    // The -v between the two options does not change the choice: --sim still wins.
    QTest::newRow("router before sim") << QStringList {"tavrino", "--router", "-v", "--sim"}
                                       << BusExecution::Simulation;
    QTest::newRow("longer word") << QStringList {"tavrino", "--simulate", "--routers"}
                                 << BusExecution::CanHandlerPlugin;
    QTest::newRow("other case") << QStringList {"tavrino", "--SIM", "--Router"} << BusExecution::CanHandlerPlugin;
    QTest::newRow("option value") << QStringList {"tavrino", "--mode=--sim"} << BusExecution::CanHandlerPlugin;
}

void TestBusExecution::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(BusExecution, expected);
    QCOMPARE(busExecutionFromArguments(arguments), expected);
}

TAVRINO_TEST_GUILESS_MAIN(TestBusExecution)
#include "tst_busexecution.moc"
