/*
 * Answers the load-test screen from the producer's pool and menus, sends a chosen mode as a
 * service-tool command, and tracks the mode in force from the trending string. availableModes and
 * modeMap both read the offered-modes enumeration, but each uses it differently. The list picks
 * descriptions by the values stored at sub-indexes 1 to n. The map pairs the first five
 * descriptions, by position, with fixed codes. So a listed text can be absent from the map, and
 * setMode then answers false for it.
 */
#include "system/loadtest.h"

#include "datapoints/idynamicmenuprovider.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "datapoints/itrendingstringmonitor.h"
#include "dictionary/datapointindexes.h"
#include "foundation/hmieventaggregator.h"
#include "system/isubindexeddatapointpool.h"
#include "system/loadtestmodechangeevent.h"

namespace {

// The map covers only the first five descriptions; a sixth or later description gets no code.
constexpr int MappedModes = 5;
// The code sent for the mode at each position of the mode map.
constexpr uint8_t ModeCodes[MappedModes] = {0, 4, 2, 3, 5};
// The status record's "no load test".
constexpr uint8_t NoMode = 0xFF;

} // namespace

LoadTest::LoadTest(INode *node, ISubindexedDatapointPool *pool, IServiceToolCommandHandler *commands,
                   IDynamicMenuProvider *menus, ITrendingStringMonitor *monitor)
    : m_node(node)
    , m_pool(pool)
    , m_commands(commands)
    , m_menus(menus)
{
    // The signal needs a QObject: a null monitor, or one that is not a QObject, connects nothing,
    // and the current mode then stays 0.
    if (auto *source = dynamic_cast<QObject *>(monitor)) {
        connect(source, SIGNAL(trendingStringChanged(HmiTrendingString)), this,
                SLOT(handleTrendingStringChange(HmiTrendingString)));
    }
}

LoadTest::~LoadTest() = default;

QVector<IMetaDataPoint *> LoadTest::getDataPoints()
{
    return m_menus ? m_menus->getDynamicMenu18() : QVector<IMetaDataPoint *>();
}

QVector<IMetaDataPoint *> LoadTest::getExtraDataPoints()
{
    return m_menus ? m_menus->getDynamicMenu17() : QVector<IMetaDataPoint *>();
}

bool LoadTest::hasEnumeration(uint16_t index)
{
    return m_pool && dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(index, 0));
}

QStringList LoadTest::availableModes()
{
    QStringList modes;
    if (auto *offered = m_pool ? dynamic_cast<IMetaDataPointEnum *>(
                                     m_pool->getMetaDataPoint(DatapointIndex::OfferedLoadTestModes, 0))
                               : nullptr) {
        const QStringList texts = offered->getValueDescriptions(true);
        bool ok = false;
        // Sub-index 0 holds the count n of offered modes, and sub-indexes 1 to n each hold the
        // position of a description. For example, a count of 2 with values 3 and 0 lists
        // description 3 first, then description 0.
        const int count = offered->getValue(&ok, 0);
        for (int i = 1; ok && i <= count; ++i) {
            auto *mode =
                dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(DatapointIndex::OfferedLoadTestModes, i));
            if (!mode)
                continue;
            bool modeOk = false;
            const int value = mode->getValue(&modeOk, 0);
            if (modeOk && value < texts.size())
                modes.append(texts.at(value));
        }
    }
    // An empty result falls through to the load-test mode's first four descriptions. This happens
    // with no offered-modes datapoint, a count of 0, or every entry skipped.
    if (!modes.isEmpty())
        return modes;
    if (auto *fallback =
            m_pool ? dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(DatapointIndex::LoadTestMode, 0))
                   : nullptr) {
        return {fallback->getDescriptionOfValue(0), fallback->getDescriptionOfValue(1),
                fallback->getDescriptionOfValue(2), fallback->getDescriptionOfValue(3)};
    }
    return {qtTrId("MODE_OFF"), qtTrId("MODE_MINIMUM_POWER"), qtTrId("MODE_MAXIMUM_POWER_CH"),
            qtTrId("MODE_MAXIMUM_POWER_DHW")};
}

QMap<QString, uint8_t> LoadTest::modeMap()
{
    QMap<QString, uint8_t> map;
    auto *offered =
        m_pool ? dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(DatapointIndex::OfferedLoadTestModes, 0))
               : nullptr;
    if (!offered)
        return map;
    QStringList texts = offered->getValueDescriptions(true);
    // The padding keeps texts.at in range. All padding entries are the same key, so only one
    // survives: with three texts, "Unmapped" ends up with 5, the code of the last padded position.
    while (texts.size() < MappedModes)
        texts.append(QStringLiteral("Unmapped"));
    // In order, so that a text listed twice takes the later code.
    for (int i = 0; i < MappedModes; ++i)
        map.insert(texts.at(i), ModeCodes[i]);
    return map;
}

bool LoadTest::setMode(const QString &mode)
{
    const QMap<QString, uint8_t> map = modeMap();
    const auto found = map.constFind(mode);
    // A mode the producer was never offered must not be reported as started.
    if (found == map.constEnd() || !m_commands)
        return false;
    return m_commands->sendCommand(LoadTestCommand, found.value(), IServiceToolCommandHandler::ReplyCallback());
}

void LoadTest::handleTrendingStringChange(HmiTrendingString trendingString)
{
    // The record's 0xFF is reported as 0, so a change between 0 and 0xFF posts no event.
    const uint8_t mode = trendingString.loadTestMode == NoMode ? 0 : trendingString.loadTestMode;
    if (mode == m_currentMode)
        return;
    m_currentMode = mode;
    HMIEventAggregator::postEvent(new LoadTestModeChangeEvent(m_node, mode), 0);
}
