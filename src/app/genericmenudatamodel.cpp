/*
 * Shows the rows, title and description of a MenuDescription and keeps them current. Entry
 * rebuilds the rows and highlights the first one, back re-entry rebuilds them keeping the
 * highlight where it still fits, and exit stops the value refresh timer that each entry or
 * re-entry starts. A selection first moves the highlight and then hands the row its onSelected
 * call from the event loop. Without a description the rows are never rebuilt, but the properties
 * are still published and the timer still started.
 */
#include "app/genericmenudatamodel.h"

#include "app/menudescription.h"
#include "app/menuitemrepresentation.h"
#include "foundation/logger.h"

#include <QPointer>

namespace {

// Milliseconds between value refreshes; the timer repeats, since it is never made single-shot.
const int itemRefreshInterval = 5000;

} // namespace

GenericMenuDataModel::GenericMenuDataModel(MenuDescription *menuDescription)
    : DataModel(QString(), QString())
{
    // Tests find the timer by this name.
    m_itemRefreshTimer.setObjectName(QStringLiteral("itemRefreshTimer"));
    setCurrentIndex(0);
    if (!menuDescription)
        return;
    setMenuDescription(menuDescription);
    // Only here is updateMenuItems connected, so other menus start the timer on entry without
    // their rows being refreshed by it.
    if (menuDescription->isFunctionUnitBased())
        connectItemRefresh();
}

GenericMenuDataModel::~GenericMenuDataModel() = default;

void GenericMenuDataModel::setMenuDescription(MenuDescription *menuDescription)
{
    if (!menuDescription)
        return;
    m_menuDescription = menuDescription;
    // createMenuItems builds a new list on each call, and setMenuItems replaces the rows shown.
    setMenuItems(m_menuDescription->createMenuItems());
    setTitle(m_menuDescription->title());
    setDescription(m_menuDescription->description());
}

QList<QObject *> GenericMenuDataModel::buildMenuItems()
{
    // Requires a description; every caller in this file checks for one first.
    return m_menuDescription->createMenuItems();
}

void GenericMenuDataModel::onEntry()
{
    enterMenu();
}

void GenericMenuDataModel::enterMenu()
{
    // Entry always goes back to the first row, unlike reEnterMenu, which keeps the highlight when
    // it is still in range.
    setCurrentIndex(0);
    if (m_menuDescription)
        setMenuItems(buildMenuItems());
    publishProperties();
    startItemRefresh();
}

void GenericMenuDataModel::onBackReEntry()
{
    if (!m_menuDescription) {
        LOGF(LogLevel::Warning, "No menu description available");
        publishProperties();
        startItemRefresh();
        return;
    }
    reEnterMenu();
}

void GenericMenuDataModel::reEnterMenu()
{
    rebuildMenuItems();
    // Gives the rows fresh values at once instead of after the first 5000 ms tick.
    if (m_menuDescription->isFunctionUnitBased())
        updateMenuItems();
    publishProperties();
    startItemRefresh();
}

void GenericMenuDataModel::rebuildMenuItems()
{
    setMenuItems(buildMenuItems());
    const int count = menuItems().size();
    // Example: highlight at 6 and 4 new rows: the index goes to 0, is published, then becomes 3.
    if (currentIndex() >= count) {
        setCurrentIndex(0);
        publishProperties();
        setCurrentIndex(count - 1);
    }
}

void GenericMenuDataModel::connectItemRefresh()
{
    // Qt::UniqueConnection keeps repeated calls from connecting twice, so each timeout runs
    // updateMenuItems once.
    connect(&m_itemRefreshTimer, &QTimer::timeout, this, &GenericMenuDataModel::updateMenuItems,
            Qt::UniqueConnection);
}

void GenericMenuDataModel::startItemRefresh()
{
    // start on a running timer restarts it, so each re-entry begins a full interval again.
    m_itemRefreshTimer.start(itemRefreshInterval);
}

void GenericMenuDataModel::onExit()
{
    m_itemRefreshTimer.stop();
}

void GenericMenuDataModel::publishProperties()
{
    DataModel::publishProperties();
}

bool GenericMenuDataModel::isSameAs(const std::shared_ptr<DataModel> &other)
{
    // A model that is not a menu, or a menu without a description on either side, falls back to
    // the base comparison.
    const auto *otherMenu = dynamic_cast<const GenericMenuDataModel *>(other.get());
    if (otherMenu && m_menuDescription && otherMenu->m_menuDescription)
        return m_menuDescription->hasName(otherMenu->m_menuDescription);
    return DataModel::isSameAs(other);
}

void GenericMenuDataModel::updateMenuItems()
{
    updateRowValues(menuItems());
}

void GenericMenuDataModel::setSelectedIndex(int index)
{
    if (index < 0)
        index = 0;
    const QList<QObject *> rows = menuItems();
    // Past the last row, or on a row that is not a MenuItemRepresentation, nothing changes, not
    // even the current index.
    if (index >= rows.size())
        return;
    auto *row = qobject_cast<MenuItemRepresentation *>(rows.at(index));
    if (!row)
        return;
    setCurrentIndex(index);
    activateLater(row);
}

void GenericMenuDataModel::activateLater(MenuItemRepresentation *item)
{
    QPointer<MenuItemRepresentation> selected(item);
    // With this as context the call is dropped if the model is destroyed first, and the QPointer
    // turns null if the row is deleted.
    QTimer::singleShot(0, this, [this, selected] {
        if (selected)
            activateItem(selected);
    });
}

void GenericMenuDataModel::activateItem(MenuItemRepresentation *item)
{
    if (item)
        item->onSelected();
}
