#include "service/wizardsequencemenudatamodel.h"

#include "app/navigationmanager.h"
#include "app/wizarditemrepresentation.h"

#include <algorithm>

namespace {

const int refusedStepNotificationMs = 1000;

} // namespace

WizardSequenceMenuDataModel::WizardSequenceMenuDataModel(MenuDescription *menuDescription)
    : GenericSequenceMenuDataModel(menuDescription)
{
    // Tests find the timer by this name.
    m_timer.setObjectName(QStringLiteral("showRelevantItemTimer"));
    connect(&m_timer, &QTimer::timeout, this, &WizardSequenceMenuDataModel::showRelevantItem);
}

WizardSequenceMenuDataModel::~WizardSequenceMenuDataModel() = default;

void WizardSequenceMenuDataModel::onFinish()
{
    m_timer.stop();
    disconnect(&m_timer, &QTimer::timeout, this, &WizardSequenceMenuDataModel::showRelevantItem);
}

int WizardSequenceMenuDataModel::getWizardRelevanceLevel()
{
    int level = 0;
    for (int index = 0; index < menuItems().size(); ++index)
        level = std::max(level, getItemWizardRelevanceLevel(index));
    return level;
}

void WizardSequenceMenuDataModel::showCurrentItem()
{
    // The entry hooks run inside a navigation step; the step opens after it.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    m_timer.start();
}

int WizardSequenceMenuDataModel::getItemWizardRelevanceLevel(int index)
{
    const QList<QObject *> rows = menuItems();
    if (index < 0 || index >= rows.size())
        return 0;
    auto *step = qobject_cast<WizardItemRepresentation *>(rows.at(index));
    return step ? step->getWizardRelevanceLevel() : 0;
}

int WizardSequenceMenuDataModel::indexOfItemToShow()
{
    return currentIndex();
}

void WizardSequenceMenuDataModel::showRelevantItem()
{
    // Covered meanwhile (an error popup came up before the timer fired): the
    // step or the leaving would land on the wrong screen. The re-entry when
    // the cover leaves asks again.
    if (state() != DataModelState::Active)
        return;
    int index = indexOfItemToShow();
    if (index < 0) {
        setNotificationText(0, qtTrId("ACTION_NOT_AVAILABLE_NOTIFICATION"), refusedStepNotificationMs);
        index = 0;
    }
    if (index < menuItems().size()) {
        setCurrentIndex(index);
        setSelectedIndex(index);
        return;
    }
    setCurrentIndex(0);
    NavigationManager::instance().confirmAndExit();
}
