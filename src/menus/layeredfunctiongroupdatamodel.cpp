/*
 * Drives a two-level menu. onEntry clamps the top highlight, then builds the second list and its
 * title; onBackReEntry rebuilds the list but keeps the title. Moving the top highlight stops the
 * periodic refresh and restarts a single-shot 250 ms timer. That timer's timeout builds the second
 * list and resumes the refresh. The second list's rows are owned here and replaced through
 * setSubMenuItems.
 */
#include "menus/layeredfunctiongroupdatamodel.h"

#include "app/menudescription.h"
#include "app/menudescriptionwidgetrepresentation.h"
#include "app/ownedrows.h"

namespace {

const int subMenuLoadDelay = 250;

} // namespace

LayeredFunctionGroupDataModel::LayeredFunctionGroupDataModel(IFunctionUnit *functionUnit)
    : SpecializedFunctionGroupDataModel(functionUnit)
{
    // Tests find the timer by this name.
    m_subMenuLoadTimer.setObjectName(QStringLiteral("subMenuLoadTimer"));
    m_subMenuLoadTimer.setSingleShot(true);
    m_subMenuLoadTimer.setInterval(subMenuLoadDelay);
    connect(&m_subMenuLoadTimer, &QTimer::timeout, this, &LayeredFunctionGroupDataModel::asyncLoadSubMenuItems);
}

LayeredFunctionGroupDataModel::~LayeredFunctionGroupDataModel()
{
    // The list is emptied before its rows are deleted, so nothing reached during a delete still
    // finds them listed.
    const QList<QObject *> rows = m_subMenuItems;
    m_subMenuItems.clear();
    qDeleteAll(rows);
}

void LayeredFunctionGroupDataModel::onEntry()
{
    SpecializedFunctionGroupDataModel::onEntry();
    const int count = menuItems().size();
    // With 3 rows and index 5 the index becomes 2. With no rows it becomes -1, and
    // loadSubMenuItems then leaves the second list as it was.
    if (currentIndex() >= count)
        setCurrentIndex(count - 1);
    loadSubMenuItems(true);
    updateModelContent();
}

void LayeredFunctionGroupDataModel::onBackReEntry()
{
    SpecializedFunctionGroupDataModel::onBackReEntry();
    loadSubMenuItems(false);
    updateModelContent();
}

void LayeredFunctionGroupDataModel::onExit()
{
    m_subMenuLoadTimer.stop();
    SpecializedFunctionGroupDataModel::onExit();
}

void LayeredFunctionGroupDataModel::publishProperties()
{
    emit subMenuItemsChanged(m_subMenuItems);
    SpecializedFunctionGroupDataModel::publishProperties();
}

void LayeredFunctionGroupDataModel::updateModelContent()
{
    updateRowValues(m_subMenuItems);
    publishProperties();
}

void LayeredFunctionGroupDataModel::setHighlightedIndex(int index)
{
    setCurrentIndex(index);
    // No refresh while the user scrolls; the load starts it again.
    stopPeriodicUpdate();
    // Each restart postpones the load: moves at 0, 100 and 200 ms build the second list once, at
    // 450 ms.
    m_subMenuLoadTimer.start();
}

void LayeredFunctionGroupDataModel::asyncLoadSubMenuItems()
{
    // There is nothing to build, and the periodic refresh stays stopped.
    if (menuItems().isEmpty())
        return;
    loadSubMenuItems(true);
    restartPeriodicUpdate();
}

void LayeredFunctionGroupDataModel::loadSubMenuItems(bool withTitle)
{
    const QList<QObject *> rows = menuItems();
    if (currentIndex() < 0 || currentIndex() >= rows.size())
        return;
    auto *row = qobject_cast<MenuDescriptionWidgetRepresentation *>(rows.at(currentIndex()));
    if (!row || !row->menuDescription())
        return;
    if (withTitle)
        setSubTitle(row->name());
    // The new rows are built for the top row's own unit and handed to setSubMenuItems, which takes
    // ownership of them.
    setSubMenuItems(row->menuDescription()->createMenuItems(row->functionUnit()));
}

void LayeredFunctionGroupDataModel::setHighlightedSubIndex(int index)
{
    if (index < 0 || index >= m_subMenuItems.size())
        return;
    if (auto *row = qobject_cast<MenuItemRepresentation *>(m_subMenuItems.at(index)))
        setDescription(row->description());
}

void LayeredFunctionGroupDataModel::setSelectedSubIndex(int index)
{
    if (index < 0 || index >= m_subMenuItems.size())
        return;
    activateLater(qobject_cast<MenuItemRepresentation *>(m_subMenuItems.at(index)));
}

void LayeredFunctionGroupDataModel::setSubMenuItems(const QList<QObject *> &subMenuItems)
{
    replaceOwnedRows(this, m_subMenuItems, subMenuItems, [this] { emit subMenuItemsChanged(m_subMenuItems); });
}

void LayeredFunctionGroupDataModel::setSubTitle(const QString &subTitle)
{
    if (subTitle == m_subTitle)
        return;
    m_subTitle = subTitle;
    emit subTitleChanged(m_subTitle);
}
