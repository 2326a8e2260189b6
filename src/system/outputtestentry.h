#pragma once

#include "dictionary/outputtestdescriptor.h"
#include "system/ioutputtestentry.h"

class IServiceToolCommandHandler;

// One actuator of an output test, made from the device's record of it. Name
// and command values start empty; the output test fills them in.
class OutputTestEntry : public IOutputTestEntry
{
public:
    // The handler is the node's and is not owned.
    OutputTestEntry(IServiceToolCommandHandler *commandHandler, const OutputTestDescriptor &record);

    QString getName() const override { return m_name; }
    void setName(const QString &name) override { m_name = name; }
    QStringList getCommandValues() const override { return m_commandValues; }
    void setCommandValues(const QStringList &commandValues) override;
    bool setActuatorCommandValue(const QString &value) override;

    uint8_t getCategory() const { return m_category; }
    uint8_t getValueListIndex() const { return m_valueListIndex; }
    uint8_t getNameIndex() const { return m_nameIndex; }
    uint8_t getActuatorId() const { return m_actuatorId; }
    int16_t getObjectIndex() const { return m_objectIndex; }
    uint8_t getSubIndex() const { return m_subIndex; }

private:
    QString m_name;
    QStringList m_commandValues;
    IServiceToolCommandHandler *m_commandHandler;
    uint8_t m_category;
    uint8_t m_valueListIndex;
    uint8_t m_nameIndex;
    uint8_t m_actuatorId;
    int16_t m_objectIndex;
    uint8_t m_subIndex;
};
