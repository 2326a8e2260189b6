#pragma once

#include "bus/ibusquery.h"
#include "bus/simulatedclocks.h"
#include "bus/simulation_helper.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

// Bus access that answers every datapoint read and write from the datapoint
// simulation files "CANDataPoints/CANDataPoints.csv" (source) and
// "CANDataPoints/LiveCANDataPoints.csv" (live), so that the program runs
// without an installation. Other processes may change the live file
// meanwhile; their changes are seen at the next read.
//
// Construction resets the live file from the source and writes the
// program's software version into the own node's datapoints.
//
// A service-tool command (object 0x4000) is written only to a node whose
// command status the files hold; to any other node it is refused at once.
//
// The appliances' clocks run (SimulatedClocks): each node's date and time
// reads as the value the files hold, run on since the simulation started or
// since the value was stored. The files keep the value stored.
class BusQuerySimulation : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    // Files relative to the working directory.
    explicit BusQuerySimulation(QObject *parent = nullptr);
    // Files relative to the given directory (the working directory when empty).
    // The clocks run on the given monotonic clock; an empty one is the process's.
    explicit BusQuerySimulation(const std::string &directory, QObject *parent = nullptr,
                                SimulatedClocks::Monotonic monotonic = SimulatedClocks::Monotonic());
    ~BusQuerySimulation() override;
    // Starts what the first simulation of the directory's files does (the
    // live file made from the source, with this program's version) on a
    // thread of its own, so that it is done or under way when the simulation
    // is made; false when a start is already running ahead.
    static bool startAhead(const std::string &directory = std::string());

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    // The node key of the first own device type found in the files; 0xFF when none is.
    uint8_t getOwnNodeId(uint8_t line) override;

signals:
    void hasReset() override;

private:
    bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value);
    bool refusesCommand(uint8_t nodeKey, uint16_t index, uint8_t subIndex);
    void startClocks();
    static bool writeSoftwareVersion(simulation_helper::Table &table);
    static uint8_t ownNodeKey(const simulation_helper::Table &table);

    std::unique_ptr<simulation_helper> m_helper;
    SimulatedClocks m_clocks;
};
