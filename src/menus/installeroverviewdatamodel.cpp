/*
 * Implements the installer's overview list. On entry it builds a search row followed by one row
 * for each unit with datapoints on every active node, in the order given by overviewUnits. It then
 * refreshes the row values on a single-shot timer that rearms itself. The model deletes its
 * current rows on destruction. Selection runs the row's onSelected later from the event loop, and
 * skips it if the row has been deleted in the meantime.
 */
#include "menus/installeroverviewdatamodel.h"

#include "app/functiongrouprepresentation.h"
#include "datapoints/inode.h"
#include "foundation/functiongroupids.h"
#include "menus/functiongrouprepresentationfactory.h"
#include "menus/searchdatapointsrepresentation.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

#include <QPointer>

#include <algorithm>

namespace {

// The first refresh comes 500 ms after entry or return, and later ones every 5 s.
const int RefreshMs = 5000;
const int FirstRefreshMs = 500;

// The low 16 bits of the type give the group id.
uint16_t groupOf(FunctionUnit *unit)
{
    return uint16_t(unit->getFunctionGroupType() & 0xFFFF);
}

// Bits 16 to 23 give the variant: 0x00020000 gives 2.
int variantOf(FunctionUnit *unit)
{
    return int((unit->getFunctionGroupType() >> 16) & 0xFF);
}

// The device's units in the overview's order.
QList<FunctionUnit *> overviewUnits(INode *node)
{
    // Order: producers, cascades (producer group, variant 2), auto-filling units, variant-2 buffer
    // tanks, hot-water units, zones, outdoor sensors, then the remaining generic units sorted.
    QList<FunctionUnit *> units = node->getProducerFunctionUnits();
    QList<FunctionUnit *> cascades;
    QList<FunctionUnit *> autoFilling;
    QList<FunctionUnit *> buffers;
    QList<FunctionUnit *> rest;
    for (FunctionUnit *unit : node->getGenericFunctionUnits(false)) {
        if (groupOf(unit) == FunctionGroupId::Producer && variantOf(unit) == 2)
            cascades.append(unit);
        else if (groupOf(unit) == FunctionGroupId::AutoFilling)
            autoFilling.append(unit);
        else if (groupOf(unit) == FunctionGroupId::BufferTank && variantOf(unit) == 2)
            buffers.append(unit);
        else
            rest.append(unit);
    }
    units += cascades;
    units += autoFilling;
    units += buffers;
    units += node->getDHWFunctionUnits(false, false);
    units += node->getZoneFunctionUnits(true, true, true, false);
    units += node->getOutdoorSensorFunctionUnits();
    // Only the leftover units are sorted, by name and then subtype.
    std::sort(rest.begin(), rest.end(), &functionUnitLessThan);
    units += rest;
    return units;
}

} // namespace

bool functionUnitLessThan(FunctionUnit *a, FunctionUnit *b)
{
    // A null on either side compares false both ways, so it counts as equal to anything.
    if (!a || !b)
        return false;
    const QString nameA = a->getName();
    const QString nameB = b->getName();
    if (nameA != nameB)
        return nameA < nameB;
    // Equal names fall back to the subtype (the top 8 bits): two units with the same name and
    // subtypes 3 and 7 sort 3 first.
    return uint8_t(a->getFunctionGroupType() >> 24) < uint8_t(b->getFunctionGroupType() >> 24);
}

InstallerOverviewDataModel::InstallerOverviewDataModel()
    : DataModel(QString(), QString())
{
    // Single-shot, because each timeout rearms the timer at the end of the update, so the next
    // refresh is counted from when the last one finished.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(RefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &InstallerOverviewDataModel::updateFunctionGroupRepresentations);
    setTitle(qtTrId("INSTALLER_SETUP_TITLE"));
    setDescription(qtTrId("INSTALLER_SETUP_DESCRIPTION"));
}

InstallerOverviewDataModel::~InstallerOverviewDataModel()
{
    // The timer is stopped first so no refresh runs during teardown, and the view is handed an
    // empty list before the rows are deleted.
    m_refreshTimer.stop();
    const QList<QObject *> rows = m_entries;
    m_entries.clear();
    setMenuItems(QList<QObject *>());
    qDeleteAll(rows);
}

void InstallerOverviewDataModel::onEntry()
{
    // The index is 0 while the list is built, then 1, the first row after the search row.
    setCurrentIndex(0);
    populateFunctionGroupRepresentations();
    setCurrentIndex(1);
    m_refreshTimer.start(FirstRefreshMs);
}

void InstallerOverviewDataModel::onBackReEntry()
{
    // Returning from a sub-screen only restarts the refresh; the rows are not rebuilt.
    m_refreshTimer.start(FirstRefreshMs);
}

void InstallerOverviewDataModel::onExit()
{
    m_refreshTimer.stop();
}

void InstallerOverviewDataModel::updateFunctionGroupRepresentations()
{
    updateRowValues(m_entries);
    // Rearmed after each update, so refreshes continue every 5 s until onExit or destruction stops
    // the timer.
    m_refreshTimer.start(RefreshMs);
}

void InstallerOverviewDataModel::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // A QPointer lets the deferred call below detect a row deleted before the event loop runs it;
    // an entry that is not a menu item is ignored.
    QPointer<MenuItemRepresentation> row = dynamic_cast<MenuItemRepresentation *>(m_entries.at(index));
    if (!row)
        return;
    setCurrentIndex(index);
    // A zero-delay timer runs onSelected only after this call has returned and the index change
    // has been applied.
    QTimer::singleShot(0, this, [row] {
        if (row)
            row->onSelected();
    });
}

void InstallerOverviewDataModel::populateFunctionGroupRepresentations()
{
    // The search row always comes first and has no unit.
    QList<QObject *> rows {new SearchDatapointsRepresentation(nullptr)};
    for (INode *node : FunctionUnitMapper::instance()->getActiveNodes()) {
        if (!node)
            continue;
        for (FunctionUnit *unit : overviewUnits(node)) {
            // Units without datapoints get no row; a null from the factory, which happens only for
            // a null unit, is skipped.
            if (!unit->hasDataPoints())
                continue;
            if (FunctionGroupRepresentation *row = createFunctionGroupRepresentation(unit))
                rows.append(row);
        }
    }
    // Rows of an earlier build, if any, go once the new ones are published.
    m_entries = rows;
    setMenuItems(rows);
}
