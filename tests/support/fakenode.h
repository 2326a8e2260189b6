/*
 * Gives datapoint tests an INode where only identity matters. The line, node id and display name
 * come from the constructor, and the device-type bytes are public fields a test may set. Every
 * other query answers with null, an empty list, false or a default response, so code under test
 * sees a node with nothing on it.
 */
#pragma once

#include "datapoints/inode.h"

// A node with fixed identity, for datapoint tests. Everything else answers
// neutrally: no datapoints, units, menus or services; commands fail.
class FakeNode : public INode
{
public:
    // The parameters share the members' names; the initialiser list still sets each member from
    // the argument of the same name.
    FakeNode(uint8_t lineId, uint8_t nodeId, const QString &displayName = QString())
        : lineId(lineId)
        , nodeId(nodeId)
        , displayName(displayName)
    {}

    uint8_t getNodeId() const override { return nodeId; }
    uint8_t getLineId() const override { return lineId; }
    int getXelbusNodeId() override { return -1; }
    // The node is always active, so FakeNodeProvider lists it among the active nodes and never as
    // inactive; activate and deactivate change nothing.
    bool isActive() const override { return true; }
    QString getDisplayName() override { return displayName; }
    int getAddress() const override { return (nodeId & 0x7F) | (lineId << 7); }
    // Cooling counts as supported exactly when the caller forces it.
    bool isCoolingSupported(bool force) override { return force; }
    uint8_t getDeviceTypeHigh() const override { return deviceTypeHigh; }
    uint8_t getDeviceTypeLow() const override { return deviceTypeLow; }
    void deactivate() override {}
    void activate() override {}
    bool isLoadTestSupported() override { return false; }
    // Commands and configuration calls all report failure without ever calling the callback.
    bool setConfigurationNumbers(uint8_t, uint8_t, ReplyCallback) override { return false; }
    bool factoryReset(ReplyCallback) override { return false; }
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t, int) override { return nullptr; }
    ITrendingStringMonitor *getTrendingStringMonitor() override { return nullptr; }
    IOutputTestObject *getOutputTestObject() override { return nullptr; }
    IErrorState *getErrorState() override { return nullptr; }
    IProgressState *getProgressState() override { return nullptr; }

    QVector<IMetaDataPoint *> getParameters(int) override { return {}; }
    QVector<IMetaDataPoint *> getSignals(int) override { return {}; }
    QVector<IMetaDataPoint *> getCounters(int) override { return {}; }
    IMetaDataPoint *getMetaDataPoint(uint16_t, int) override { return nullptr; }

    QVector<IMetaDataPoint *> getDynamicMenu18() override { return {}; }
    QVector<IMetaDataPoint *> getDynamicMenu17() override { return {}; }
    QVector<IMetaDataPoint *> getInputTestDataPoints() override { return {}; }
    std::vector<DatapointProperties> getDynamicMenu16() override { return {}; }
    std::vector<OutputTestDescriptor> getOutputTestRecords() override { return {}; }

    QList<FunctionUnit *> getZoneFunctionUnits(bool, bool, bool, bool) override { return {}; }
    QList<FunctionUnit *> getDHWFunctionUnits(bool, bool) override { return {}; }
    QList<FunctionUnit *> getProducerFunctionUnits() override { return {}; }
    QList<FunctionUnit *> getOutdoorSensorFunctionUnits() override { return {}; }
    QList<FunctionUnit *> getGenericFunctionUnits(bool) override { return {}; }
    QList<FunctionUnit *> getFunctionUnits(bool) override { return {}; }
    FunctionUnit *getFunctionUnitByType(uint16_t, int, int) override { return nullptr; }
    QList<FunctionUnit *> getFunctionUnitsByType(uint16_t, int, int) override { return {}; }
    FunctionUnit *getFunctionUnit(uint16_t, int, int, int) override { return nullptr; }

    bool sendCommand(uint8_t, uint8_t, std::vector<uint8_t>, ReplyCallback) override { return false; }
    bool sendCommand(uint8_t, uint8_t, ReplyCallback) override { return false; }
    CommandResponse sendCommandSync(uint8_t, uint8_t, std::vector<uint8_t>) override { return {}; }

    IWaterPressureService *getWaterPressureService() override { return nullptr; }
    IGasCalibrationService *getGasCalibrationService() override { return nullptr; }

    uint8_t lineId;
    uint8_t nodeId;
    QString displayName;
    // Both are 0 until a test sets them.
    uint8_t deviceTypeHigh = 0;
    uint8_t deviceTypeLow = 0;
};
