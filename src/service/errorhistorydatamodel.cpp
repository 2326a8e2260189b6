/*
 * Gathers the error histories of all active nodes into one sorted list, and loads the trend log of
 * a chosen entry. Entering the screen reads the histories once. A clear asks every node to reset
 * its history and arms a single-shot timer; when it fires, the histories are read again, and only
 * then is the user told the outcome. m_clearPending links a clear to the reload that reports on
 * it, and m_clearRefused carries whether any node refused. Leaving the screen stops the timer and
 * drops the pending report.
 */
#include "service/errorhistorydatamodel.h"

#include "app/ownedrows.h"
#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "system/errorentry.h"
#include "system/errortrendlogentry.h"
#include "system/functionunitmapper.h"
#include "system/ierrorstate.h"

#include <algorithm>
#include <utility>

ErrorHistoryDataModel::ErrorHistoryDataModel()
    : DataModel(qtTrId("ERROR_HISTORY_TITLE"), qtTrId("ERROR_HISTORY_DESCRIPTION"))
{
    // Tests find the timer by this name.
    m_reloadTimer.setObjectName(QStringLiteral("reloadTimer"));
    // Single shot, so each clear gives one reload; a second clear while the timer runs restarts
    // it, and both clears get one report.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(ReloadDelayMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, &ErrorHistoryDataModel::reloadErrorHistory);
}

ErrorHistoryDataModel::~ErrorHistoryDataModel()
{
    // The page that showed the entries is gone with the screen.
    const QList<QObject *> entries = m_errorEntries + m_errorTrendLogEntries;
    // The lists are emptied before their objects are deleted, so no list still holds pointers to
    // deleted objects during the deletion.
    m_errorEntries.clear();
    m_errorTrendLogEntries.clear();
    qDeleteAll(entries);
}

void ErrorHistoryDataModel::onEntry()
{
    publishProperties();
    loadErrorEntries();
}

void ErrorHistoryDataModel::onFinish()
{
    // Without this, a reload after leaving would still read the histories and report on a clear
    // the user no longer sees.
    m_reloadTimer.stop();
    m_clearPending = false;
}

bool ErrorHistoryDataModel::isShownBefore(const ErrorEntry *left, const ErrorEntry *right)
{
    const QDateTime leftTime = left->timestamp();
    const QDateTime rightTime = right->timestamp();
    // Stamped entries come first whatever their priority: a stamped entry with priority 0 precedes
    // an unstamped one with priority 9.
    if (leftTime.isValid() != rightTime.isValid())
        return leftTime.isValid();
    // Unstamped pairs skip the time test and go straight to priority and group.
    if (leftTime.isValid() && leftTime != rightTime)
        return leftTime > rightTime;
    if (left->errorPriority() != right->errorPriority())
        return left->errorPriority() > right->errorPriority();
    return left->errorGroup() < right->errorGroup();
}

void ErrorHistoryDataModel::loadErrorEntries()
{
    QList<ErrorEntry *> entries;
    // Null nodes and nodes without an error state add nothing; with no active nodes the published
    // list is empty.
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        IErrorState *errorState = node ? node->getErrorState() : nullptr;
        if (errorState)
            entries += errorState->getErrorHistory();
    }
    // Stable, so entries equal in time, priority and group keep the order in which the nodes
    // returned them.
    std::stable_sort(entries.begin(), entries.end(), &ErrorHistoryDataModel::isShownBefore);

    QList<QObject *> objects;
    objects.reserve(entries.size());
    for (ErrorEntry *entry : qAsConst(entries))
        objects.append(entry);
    setErrorEntries(objects);
    publishProperties();
}

void ErrorHistoryDataModel::clearEntries()
{
    setErrorTrendLogEntries({});
    setErrorEntries({});
}

void ErrorHistoryDataModel::reloadErrorHistory()
{
    clearEntries();
    loadErrorEntries();
    // std::exchange reads the flag and resets it at once, so only the first reload after a clear
    // reports; a reload without a pending clear just refreshes the list.
    if (!std::exchange(m_clearPending, false))
        return;
    // What the devices list now decides what the user is told.
    if (m_clearRefused) {
        // A refusal outranks an empty list: if one node refused and the rest now list nothing, the
        // user is told the clear failed.
        setNotificationText(2, qtTrId("ERROR_HISTORY_CLEAR_FAILED_NOTIFICATION"), NotificationMs);
    } else if (m_errorEntries.isEmpty()) {
        setNotificationText(0, qtTrId("ERROR_HISTORY_CLEARED_NOTIFICATION"), NotificationMs);
    } else {
        LOGF(LogLevel::Warning, "The devices took the clear of the error history but still list %d entries",
             int(m_errorEntries.size()));
        setNotificationText(2, qtTrId("ERROR_HISTORY_STILL_LISTED_NOTIFICATION"), NotificationMs);
    }
}

void ErrorHistoryDataModel::clearErrorHistory()
{
    setNotificationText(1, qtTrId("ERROR_HISTORY_CLEARING_NOTIFICATION"), NotificationMs);
    // Reset for each clear, so a refusal from an earlier clear is not reported again.
    m_clearRefused = false;
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        IErrorState *errorState = node ? node->getErrorState() : nullptr;
        // A node without an error state counts as neither refused nor cleared.
        if (!errorState || errorState->resetErrorHistory())
            continue;
        m_clearRefused = true;
        LOGF(LogLevel::Error, "Clearing the error history failed for node %d (line %d)", node->getNodeId(),
             node->getLineId());
    }
    // The outcome is told only by reloadErrorHistory, after ReloadDelayMs.
    m_clearPending = true;
    m_reloadTimer.start();
}

bool ErrorHistoryDataModel::populateErrorDetails(int index)
{
    bool shown = false;
    if (index >= 0 && index < m_errorEntries.size()) {
        // An object that is not an ErrorEntry counts like an index outside the list: nothing is
        // shown, and false is returned.
        if (auto *entry = qobject_cast<ErrorEntry *>(m_errorEntries.at(index))) {
            QList<ErrorTrendLogEntry *> log;
            entry->getErrorTrendLog(log);
            QList<QObject *> objects;
            objects.reserve(log.size());
            for (ErrorTrendLogEntry *line : qAsConst(log))
                objects.append(line);
            setErrorTrendLogEntries(objects);
            shown = true;
        }
    }
    publishProperties();
    return shown;
}

void ErrorHistoryDataModel::setErrorEntries(const QList<QObject *> &entries)
{
    replaceOwnedRows(this, m_errorEntries, entries, [this] { emit errorEntriesChanged(m_errorEntries); });
}

void ErrorHistoryDataModel::setErrorTrendLogEntries(const QList<QObject *> &entries)
{
    replaceOwnedRows(this, m_errorTrendLogEntries, entries,
                     [this] { emit errorTrendLogEntriesChanged(m_errorTrendLogEntries); });
}
