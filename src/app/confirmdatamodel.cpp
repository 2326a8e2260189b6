#include "app/confirmdatamodel.h"

#include "app/navigationmanager.h"

#include <QTimer>

ConfirmDataModel::ConfirmDataModel()
    : DataModel(QString(), QString())
{}

ConfirmDataModel::~ConfirmDataModel() = default;

void ConfirmDataModel::onCanceled() {}

void ConfirmDataModel::setDestructive(bool destructive)
{
    if (destructive == m_destructive)
        return;
    m_destructive = destructive;
    emit destructiveChanged(destructive);
}

void ConfirmDataModel::clearPage()
{
    NavigationManager::instance().confirmAndExit();
}

void ConfirmDataModel::onBaseConfirmed()
{
    // Queued first, so that it runs before anything the action queues; the
    // model as context drops it when the model is gone by then.
    QTimer::singleShot(0, this, [this] { runQueuedClearPage(); });
    ++m_confirming;
    onConfirmed();
    --m_confirming;
    if (m_confirming == 0 && m_clearPageWaiting) {
        m_clearPageWaiting = false;
        QTimer::singleShot(0, this, [this] { runQueuedClearPage(); });
    }
}

void ConfirmDataModel::runQueuedClearPage()
{
    // The action runs the event loop (a notification waits so): taking the
    // confirmation away now would free this model under the action.
    if (m_confirming > 0) {
        m_clearPageWaiting = true;
        return;
    }
    // Removed from the stack by the action (a jump home): its screen is only
    // released later, and popping now would remove a screen that came after.
    if (state() == DataModelState::Finished)
        return;
    clearPage();
}
