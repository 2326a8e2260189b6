/*
 * Moves the current index one row forward on a confirmed return or one row back on a back return,
 * then opens that row. Once the index runs past either end, it leaves through the navigation
 * manager.
 */
#include "service/genericsequencemenudatamodel.h"

#include "app/navigationmanager.h"

#include <QTimer>

GenericSequenceMenuDataModel::GenericSequenceMenuDataModel(MenuDescription *menuDescription)
    : GenericMenuDataModel(menuDescription)
{
    if (menuDescription)
        setMenuItems(buildMenuItems());
}

GenericSequenceMenuDataModel::~GenericSequenceMenuDataModel() = default;

void GenericSequenceMenuDataModel::goToMenu() {}

void GenericSequenceMenuDataModel::onEntry()
{
    showCurrentItem();
}

void GenericSequenceMenuDataModel::onBackReEntry()
{
    // Example: at index 0, back gives -1, and the sequence leaves with back.
    setCurrentIndex(currentIndex() - 1);
    showCurrentItem();
}

void GenericSequenceMenuDataModel::onConfirmReEntry()
{
    // Example: with three steps, confirming index 2 gives 3, which leaves confirmed.
    setCurrentIndex(currentIndex() + 1);
    showCurrentItem();
}

void GenericSequenceMenuDataModel::showCurrentItem()
{
    // Leaving is queued: this runs inside the navigation step that entered
    // the sequence.
    if (currentIndex() < 0) {
        QTimer::singleShot(0, [] { NavigationManager::instance().goBack(); });
        return;
    }
    if (currentIndex() >= menuItems().size()) {
        QTimer::singleShot(0, [] { NavigationManager::instance().confirmAndExit(); });
        return;
    }
    setSelectedIndex(currentIndex());
}
