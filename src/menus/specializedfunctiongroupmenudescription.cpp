/*
 * Base of the function-group parameter menus and the helpers that find them:
 * createFunctionGroupMenuItems runs the shared frame of invalidating the rules engine, appending
 * the menu's rows and sorting them. functionGroupMenuKey turns a 32-bit unit type into the
 * registry key, and getFunctionGroupMenuDescription looks that key up in the menu description
 * manager.
 */
#include "menus/specializedfunctiongroupmenudescription.h"

#include "app/menudescriptionmanager.h"
#include "app/menuitemrepresentation.h"
#include "app/screentitle.h"
#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"

#include <algorithm>

SpecializedFunctionGroupMenuDescription::SpecializedFunctionGroupMenuDescription()
{
    setFunctionUnitBased(true);
}

QString SpecializedFunctionGroupMenuDescription::title() const
{
    // Empty, because the screen takes its title from titleForFunctionUnit.
    return QString();
}

QString SpecializedFunctionGroupMenuDescription::description() const
{
    return QString();
}

QList<QObject *> SpecializedFunctionGroupMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    return createFunctionGroupMenuItems(functionUnit);
}

QList<QObject *> SpecializedFunctionGroupMenuDescription::createFunctionGroupMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!functionUnit)
        return rows;
    // Invalidating first makes the conditions that the rows' rules need be read afresh for this
    // build.
    RulesEngine::instance().invalidate();
    appendFunctionGroupMenuItems(functionUnit, rows);
    sortMenuItems(rows);
    return rows;
}

void SpecializedFunctionGroupMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *functionUnit,
                                                                           QList<QObject *> &rows) const
{
    // The base menu appends no rows, so a menu that does not override this yields an empty list.
    Q_UNUSED(functionUnit)
    Q_UNUSED(rows)
}

QString SpecializedFunctionGroupMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    return functionUnit ? functionUnit->getName() : QString();
}

QString SpecializedFunctionGroupMenuDescription::titleWithUnitName(const char *titleId, IFunctionUnit *functionUnit)
{
    // Passes an empty name when there is no unit, so the title still carries the separator.
    return unitScreenTitle(functionUnit ? functionUnit->getName() : QString(), qtTrId(titleId));
}

void sortMenuItems(QList<QObject *> &rows)
{
    // Stable, so that rows alike in order and name keep the order they were
    // appended in.
    std::stable_sort(rows.begin(), rows.end(), menuItemLargerThan);
}

QString functionGroupMenuKey(uint32_t functionGroupType)
{
    // For 0x02011001 the group is 0x1001, the variant 0x01 and the subtype 0x02, giving
    // "FG1001_A_02".
    const uint32_t group = functionGroupType & 0xFFFF;
    const uint32_t variant = (functionGroupType >> 16) & 0xFF;
    // Shifting the unsigned 32-bit value by 24 leaves only the top byte, so no mask is needed.
    const uint32_t subtype = functionGroupType >> 24;
    const QString separator = variant == 1   ? QStringLiteral("_A_")
                              : variant == 2 ? QStringLiteral("_B_")
                                             : QStringLiteral("_X_");
    // The group is padded to four digits and upper-cased, while the subtype below stays lower
    // case: subtype 0x0A gives "0a".
    const QString groupText = QStringLiteral("%1").arg(group, 4, 16, QLatin1Char('0')).toUpper();
    // The hot-water primary circuit has one menu whatever its subtype.
    const QString subtypeText =
        group == 0x0140 ? QStringLiteral("00") : QStringLiteral("%1").arg(subtype, 2, 16, QLatin1Char('0'));
    return QStringLiteral("FG") + groupText + separator + subtypeText;
}

MenuDescription *getFunctionGroupMenuDescription(uint32_t functionGroupType)
{
    // Null when nothing is registered under the key.
    return MenuDescriptionManager::instance().findMenuDescription(functionGroupMenuKey(functionGroupType));
}
