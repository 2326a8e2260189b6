#pragma once

#include "datapoints/hmitrendingstring.h"
#include "system/iloadtest.h"

#include <QMap>
#include <QObject>

class IDynamicMenuProvider;
class INode;
class IServiceToolCommandHandler;
class ISubindexedDatapointPool;
class ITrendingStringMonitor;

// The load test of a producer. The offered modes come from the producer's
// 0x504D (or the texts of 0x50AC, or the four translated defaults); a mode is
// selected with service-tool command 0x31. The mode in force follows the
// status record through the node's monitor, and each change is posted as a
// LoadTestModeChangeEvent.
class LoadTest : public QObject, public ILoadTest
{
    Q_OBJECT
public:
    static constexpr uint8_t LoadTestCommand = 0x31;

    // None of the pointers is owned; all belong to the producer's node and
    // unit, which outlive the load test. Without a monitor the current mode
    // stays 0.
    LoadTest(INode *node, ISubindexedDatapointPool *pool, IServiceToolCommandHandler *commands,
             IDynamicMenuProvider *menus, ITrendingStringMonitor *monitor);
    ~LoadTest() override;

    // The node's menus 18 and 17.
    QVector<IMetaDataPoint *> getDataPoints() override;
    QVector<IMetaDataPoint *> getExtraDataPoints() override;
    QStringList availableModes() override;
    // Sends the mode code the mode map gives the text; a text the map does
    // not hold sends nothing and answers false.
    bool setMode(const QString &mode) override;
    uint8_t getCurrentMode() override { return m_currentMode; }

public slots:
    void handleTrendingStringChange(HmiTrendingString trendingString);

protected:
    // The texts of 0x504D, padded with "Unmapped" to five, to the mode codes
    // 0, 4, 2, 3 and 5; empty without 0x504D.
    QMap<QString, uint8_t> modeMap();
    // Whether the pool holds an enumeration at the index, sub-index 0.
    bool hasEnumeration(uint16_t index);

    INode *m_node;
    ISubindexedDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commands;
    IDynamicMenuProvider *m_menus;
    uint8_t m_currentMode = 0;
};
