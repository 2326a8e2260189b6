#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "system/functionunitmapper.h"

#include <QtTest>

class TestFunctionUnitMapper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FunctionUnitMapper::resetForTesting(); }

    void oneRegistryWithOneHandler();
    void updateOwnNodeIdAsksUntilKnown();
    void destroyBusQueryHandler();
};

void TestFunctionUnitMapper::oneRegistryWithOneHandler()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QCOMPARE(FunctionUnitMapper::instance(), mapper);
    QVERIFY(mapper->getBusQueryHandler());
    QVERIFY(!mapper->getBusQueryHandler()->busQuery());
    QCOMPARE(int(mapper->getOwnNodeId()), 0);

    QPointer<BusQueryHandler> handler = mapper->getBusQueryHandler();
    FunctionUnitMapper::resetForTesting();
    QVERIFY(handler.isNull());
    QVERIFY(FunctionUnitMapper::instance()->getBusQueryHandler());
}

void TestFunctionUnitMapper::updateOwnNodeIdAsksUntilKnown()
{
    FakeBusQuery bus;
    bus.ownNodeIdAnswers = {0, 0, 9};
    bus.ownNodeId = 11;
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->getBusQueryHandler()->setBusQuery(&bus);
    mapper->updateOwnNodeId();
    QCOMPARE(int(mapper->getOwnNodeId()), 9);
    QCOMPARE(bus.ownNodeIdCount, 3);
}

void TestFunctionUnitMapper::destroyBusQueryHandler()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->destroyBusQueryHandler();
    QVERIFY(!mapper->getBusQueryHandler());
    mapper->destroyBusQueryHandler();
    mapper->updateOwnNodeId(); // nothing to ask
    QCOMPARE(int(mapper->getOwnNodeId()), 0);
}

QTEST_GUILESS_MAIN(TestFunctionUnitMapper)
#include "tst_functionunitmapper.moc"
