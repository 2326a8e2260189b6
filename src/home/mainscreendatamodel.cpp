#include "home/mainscreendatamodel.h"

#include "app/holidaydatamodel.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/tilefactory.h"
#include "appliance/appliancestate.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"

namespace {

using Tile = SpecializedFunctionGroupRepresentation;

const uint16_t ProducerGroup = 0x1001;
const uint16_t ZoneGroup = 0x0101;
const uint16_t AutoFillingGroup = 0x030D;
const uint16_t BufferGroup = 0x0501;
const uint16_t BufferTankType = 0x3501;
const uint16_t OutdoorSensorConnected = 0x5007;

uint16_t groupOf(uint32_t type)
{
    return uint16_t(type & 0xFFFF);
}

int variantOf(uint32_t type)
{
    return int((type >> 16) & 0xFF);
}

int subtypeOf(uint32_t type)
{
    return int(type >> 24);
}

// The tile of a class over a unit. A class the factory does not know yet
// gives the tile base over the unit, so the unit is still listed with its
// name; an overview tile (withBase false) is then left out.
Tile *unitTile(const QString &className, FunctionUnit *unit, bool withBase = true)
{
    const TileFactory &tiles = TileFactory::instance();
    if (tiles.isRegistered(className))
        return tiles.createForUnit(className, unit);
    if (!withBase)
        return nullptr;
    auto *tile = new Tile(unit);
    tile->init();
    return tile;
}

Tile *overviewTile(const QString &className, FunctionUnit *unit)
{
    return unitTile(className, unit, false);
}

Tile *nodeTile(const QString &className, INode *node)
{
    const TileFactory &tiles = TileFactory::instance();
    return tiles.isRegistered(className) ? tiles.createForNode(className, node) : nullptr;
}

// Whether the unit's enumeration reads from the device above 0; a missing,
// other or unreadable datapoint answers no.
bool readsAboveZero(FunctionUnit *unit, uint16_t index)
{
    auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(index, -1));
    if (!enumeration)
        return false;
    bool ok = false;
    const uint8_t value = enumeration->getValue(&ok, 0);
    return ok && value > 0;
}

} // namespace

MainScreenDataModel::MainScreenDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("HOME_TITLE"));
    setDescription(qtTrId("HOME_DESCRIPTION"));
    m_detailTimer.setObjectName(QStringLiteral("detailTimer"));
    m_detailTimer.setSingleShot(true);
    m_detailTimer.setInterval(DetailDelayMs);
    // An entry's first refresh, once its page is up; none when the screen
    // is gone or covered by then (the main menu opens over a fresh home
    // page, whose title must not come back over the menu's).
    m_firstRefreshTimer.setObjectName(QStringLiteral("firstRefreshTimer"));
    m_firstRefreshTimer.setSingleShot(true);
    m_firstRefreshTimer.setInterval(FirstRefreshDelayMs);
    connect(&m_firstRefreshTimer, &QTimer::timeout, this, [this] {
        if (state() == DataModelState::Active)
            updateModelContent();
    });
}

MainScreenDataModel::~MainScreenDataModel()
{
    disconnect(m_detailConnection);
    m_detailTimer.stop();
    // The base deletes the tiles with the rows it published; those never
    // published go here.
    if (m_tilesPending)
        qDeleteAll(m_tiles);
    m_tiles.clear();
}

void MainScreenDataModel::connectDetailTimer()
{
    if (!m_detailConnection)
        m_detailConnection =
            connect(&m_detailTimer, &QTimer::timeout, this, &MainScreenDataModel::asyncLoadDetailItems);
}

void MainScreenDataModel::onEntry()
{
    connectDetailTimer();
    populateMainScreen();
    if (currentIndex() >= m_tiles.size())
        setCurrentIndex(m_tiles.size() - 1);
    emit currentIndexChanged(currentIndex());
    m_detailTimer.start();
    publishProperties();
    m_firstRefreshTimer.start();
}

void MainScreenDataModel::onBackReEntry()
{
    connectDetailTimer();
    // Tiles built while the screen was covered had no refresh yet: they get
    // it now, before the page shows again.
    if (m_tilesPending) {
        m_firstRefreshTimer.stop();
        updateModelContent();
    }
    m_detailTimer.start();
}

void MainScreenDataModel::onExit()
{
    // A shot still pending then does nothing.
    disconnect(m_detailConnection);
}

void MainScreenDataModel::populateMainScreen()
{
    // Tiles of an earlier entry that were never shown go with it.
    const QList<Tile *> unshown = m_tilesPending ? m_tiles : QList<Tile *>();
    m_tiles = buildTiles();
    for (Tile *tile : unshown)
        tile->deleteLater();
    // Without tiles there is nothing to wait for: the page says so at once.
    if (m_tiles.isEmpty())
        publishTiles();
    else
        setTilesPending(true);
}

void MainScreenDataModel::publishTiles()
{
    QList<QObject *> rows;
    rows.reserve(m_tiles.size());
    for (Tile *tile : qAsConst(m_tiles))
        rows.append(tile);
    setMenuItems(rows);
    setTilesPending(false);
}

void MainScreenDataModel::setTilesPending(bool pending)
{
    if (pending == m_tilesPending)
        return;
    m_tilesPending = pending;
    emit tilesPendingChanged(m_tilesPending);
}

QList<SpecializedFunctionGroupRepresentation *> MainScreenDataModel::buildTiles() const
{
    QList<Tile *> tiles;
    const auto add = [&tiles](Tile *tile) {
        if (tile)
            tiles.append(tile);
    };
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();

    // The overview tiles stand on a producer, else on a zone.
    FunctionUnit *anchor = registry->getFunctionUnitByType(ProducerGroup, 1, -1);
    if (!anchor)
        anchor = registry->getFunctionUnitByType(ZoneGroup, 1, -1);
    if (anchor) {
        add(overviewTile(QStringLiteral("SystemStatusOverview"), anchor));
        if (isServiceIndicationPresent())
            add(overviewTile(QStringLiteral("ServiceStatusOverview"), anchor));
        if (isLoadTestActive())
            add(overviewTile(QStringLiteral("ChimneyOverview"), anchor));
        add(overviewTile(QStringLiteral("InstallerOverview"), anchor));
    }
    if (FunctionUnit *holiday = HolidayDataModel::findHolidayFunctionUnit())
        add(overviewTile(QStringLiteral("HolidayOverview"), holiday));
    if (anchor) {
        if (INode *master = registry->getMasterNode(0))
            add(nodeTile(QStringLiteral("OperatingModeOverview"), master));
    }

    FunctionUnit *lastProducer = nullptr;
    for (FunctionUnit *producer : registry->getProducerFunctionUnits()) {
        const uint32_t type = producer->getFunctionGroupType();
        const QString className = TileFactory::producerTileClass(subtypeOf(type));
        if (variantOf(type) != 1 || className.isEmpty())
            continue;
        if (Tile *tile = unitTile(className, producer)) {
            tiles.append(tile);
            lastProducer = producer;
        }
    }

    for (FunctionUnit *unit : registry->getGenericFunctionUnits(false)) {
        const uint32_t type = unit->getFunctionGroupType();
        if (groupOf(type) != ProducerGroup || variantOf(type) != 2)
            continue;
        const QString className = TileFactory::cascadeTileClass(subtypeOf(type));
        // Only the system bus's first device shows its cascade.
        if (className.isEmpty() || !unit->getNode() || unit->getNode()->getXelbusNodeId() != 1)
            continue;
        add(unitTile(className, unit));
    }

    if (FunctionUnit *filling = registry->getFunctionUnitByType(AutoFillingGroup, -1, -1))
        add(unitTile(QStringLiteral("AutoFillingWaterPressureRepresentation"), filling));
    else if (lastProducer && ApplianceState::instance().isWaterPressureAvailable(lastProducer->getNode()))
        add(unitTile(QStringLiteral("WaterPressureRepresentation"), lastProducer));

    FunctionUnit *buffer = registry->getFunctionUnitByType(BufferGroup, 2, -1);
    if (buffer && readsAboveZero(buffer, BufferTankType))
        add(unitTile(QStringLiteral("BufferRepresentation"), buffer));

    for (FunctionUnit *hotWater : registry->getDHWFunctionUnits(false, false))
        add(unitTile(QStringLiteral("DHWPrimaryRepresentation"), hotWater));

    for (FunctionUnit *zone : registry->getZoneFunctionUnits(false, true, true, false)) {
        const QString className = zoneTileClassName(zone->getFunctionGroupType());
        if (!className.isEmpty())
            add(unitTile(className, zone));
    }

    for (FunctionUnit *sensor : registry->getOutdoorSensorFunctionUnits()) {
        if (readsAboveZero(sensor, OutdoorSensorConnected))
            add(unitTile(QStringLiteral("OutdoorSensorRepresentation"), sensor));
    }
    return tiles;
}

void MainScreenDataModel::updateModelContent()
{
    for (Tile *tile : qAsConst(m_tiles))
        tile->updateState();
    // New tiles show from their first refresh on, each with its own state.
    if (m_tilesPending)
        publishTiles();
    if (isIndexInRange(currentIndex()))
        refreshDetails();
    else
        LOGF(LogLevel::Error, "currentIndex (%d) not in range of statusOverviewItems size (%d)", currentIndex(),
             int(m_tiles.size()));
    publishProperties();
}

void MainScreenDataModel::refreshDetails()
{
    Tile *tile = m_tiles.at(currentIndex());
    tile->updateWidgetContent();
    setDetailItems(tile->detailItems());
}

void MainScreenDataModel::asyncLoadDetailItems()
{
    // The refresh loads the highlighted tile's details with the others'
    // state.
    updateModelContent();
    restartPeriodicUpdate();
}

void MainScreenDataModel::setHighlightedIndex(int index)
{
    if (index >= m_tiles.size())
        return;
    if (index != currentIndex())
        setCurrentIndex(index);
    // The details wait until the highlight rests.
    stopPeriodicUpdate();
    m_detailTimer.start();
}

void MainScreenDataModel::setSelectedIndex(int index)
{
    if (isIndexInRange(index))
        m_tiles.at(index)->onSelected();
}

void MainScreenDataModel::setDetailItems(const QVariantMap &detailItems)
{
    if (detailItems == m_detailItems)
        return;
    m_detailItems = detailItems;
    emit detailItemsChanged(m_detailItems);
}
