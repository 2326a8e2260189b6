#pragma once

#include "fakenode.h"
#include "system/ioutputtestentry.h"
#include "system/ioutputtestobject.h"

#include <QStringList>

#include <memory>

// An actuator whose commands the test accepts or refuses.
class FakeOutputEntry : public IOutputTestEntry
{
public:
    FakeOutputEntry(QString name, QStringList values)
        : name(std::move(name))
        , values(std::move(values))
    {}
    QString getName() const override { return name; }
    void setName(const QString &newName) override { name = newName; }
    QStringList getCommandValues() const override { return values; }
    void setCommandValues(const QStringList &newValues) override { values = newValues; }
    bool setActuatorCommandValue(const QString &value) override
    {
        sent << value;
        return accepts;
    }
    QString name;
    QStringList values;
    QStringList sent;
    bool accepts = true;
};

// A device with an output test; every start and stop lands in `commands`
// as "start <node>" or "stop <node>", followed by " unblocked" when
// `blocked` (may be null) reads false then.
class OutputNode : public FakeNode, public IOutputTestObject
{
public:
    OutputNode(uint8_t nodeId, QStringList *commands, const bool *blocked)
        : FakeNode(0, nodeId, QStringLiteral("Device %1").arg(nodeId))
        , commands(commands)
        , blocked(blocked)
    {}
    IOutputTestObject *getOutputTestObject() override { return hasOutputTest ? this : nullptr; }
    bool startOutputTest() override
    {
        *commands << QStringLiteral("start %1%2").arg(nodeId).arg(blocked && !*blocked ? " unblocked" : "");
        return accepts;
    }
    bool stopOutputTest() override
    {
        *commands << QStringLiteral("stop %1%2").arg(nodeId).arg(blocked && !*blocked ? " unblocked" : "");
        return true;
    }
    QList<std::shared_ptr<IOutputTestEntry>> entries() override { return actuators; }

    bool hasOutputTest = true;
    bool accepts = true;
    QList<std::shared_ptr<IOutputTestEntry>> actuators;
    QStringList *commands;
    const bool *blocked;
};

