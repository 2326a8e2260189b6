/*
 * The parameter menu model of one function unit: the constructor looks up the unit type's menu
 * description and builds its rows and title, or, when there is none, arms a single-shot timer that
 * hands over to the generic lists. onEntry publishes the properties and starts the value refresh,
 * onBackReEntry rebuilds the rows first, and the relation checks tie the model to its own unit and
 * that unit's node.
 */
#include "menus/specializedfunctiongroupdatamodel.h"

#include "app/functionunitmenu.h"
#include "datapoints/ifunctionunit.h"
#include "menus/specializedfunctiongroupmenudescription.h"

namespace {

const int genericScreenDelay = 100;

} // namespace

SpecializedFunctionGroupDataModel::SpecializedFunctionGroupDataModel(IFunctionUnit *functionUnit)
    : GenericMenuDataModel(nullptr)
    , m_functionUnit(functionUnit)
{
    // Tests find the timer by this name.
    m_genericScreenTimer.setObjectName(QStringLiteral("genericScreenTimer"));
    // Single shot at 100 ms: the generic lists open once, after this screen has been pushed.
    m_genericScreenTimer.setSingleShot(true);
    m_genericScreenTimer.setInterval(genericScreenDelay);
    connect(&m_genericScreenTimer, &QTimer::timeout, this, &SpecializedFunctionGroupDataModel::goToGenericScreen);
    setSectionsEnabled(true);
    // Without a unit the model keeps no menu, no rows and no running timer.
    if (!m_functionUnit)
        return;
    MenuDescription *found = getFunctionGroupMenuDescription(m_functionUnit->getFunctionGroupType());
    // The cast gives null both when no description is registered and when the one found is not a
    // function-group menu; either case falls back to the generic lists.
    m_functionGroupMenu = qobject_cast<SpecializedFunctionGroupMenuDescription *>(found);
    if (!m_functionGroupMenu) {
        m_genericScreenTimer.start();
        return;
    }
    // The base description's constructor sets this flag, so refresh wiring follows it.
    if (m_functionGroupMenu->isFunctionUnitBased())
        connectItemRefresh();
    setMenuDescription(m_functionGroupMenu);
    // Rows are built once here and again only on a back re-entry.
    setMenuItems(buildMenuItems());
    setTitle(m_functionGroupMenu->titleForFunctionUnit(m_functionUnit));
}

SpecializedFunctionGroupDataModel::~SpecializedFunctionGroupDataModel() = default;

QList<QObject *> SpecializedFunctionGroupDataModel::buildMenuItems()
{
    // With no menu description the model has no rows.
    return m_functionGroupMenu ? m_functionGroupMenu->createMenuItems(m_functionUnit) : QList<QObject *>();
}

void SpecializedFunctionGroupDataModel::goToGenericScreen()
{
    // Only the screen on top may replace itself.
    if (state() == DataModelState::Active)
        openGenericLists(m_functionUnit);
}

void SpecializedFunctionGroupDataModel::onEntry()
{
    publishProperties();
    startItemRefresh();
}

void SpecializedFunctionGroupDataModel::onBackReEntry()
{
    // Rebuilding before the refresh restarts lets conditions that changed while another screen was
    // on top decide which rows show.
    rebuildMenuItems();
    startItemRefresh();
}

bool SpecializedFunctionGroupDataModel::isRelatedToNode(INode *node)
{
    return isUnitOfNode(m_functionUnit, node);
}

bool SpecializedFunctionGroupDataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    // A null unit never matches, even for a model made without a unit.
    return functionUnit && functionUnit == m_functionUnit;
}
