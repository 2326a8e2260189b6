#pragma once

#include <QString>
#include <QStringList>

// One actuator of a node's output test: its display name, the command values
// it accepts and the command that drives it to one of them.
class IOutputTestEntry
{
public:
    virtual ~IOutputTestEntry() = default;

    virtual QString getName() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual QStringList getCommandValues() const = 0;
    virtual void setCommandValues(const QStringList &commandValues) = 0;
    // Sends the position of the value among the command values to the
    // actuator; false when the value is not one of them or the command fails.
    virtual bool setActuatorCommandValue(const QString &value) = 0;
};
