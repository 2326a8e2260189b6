#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QTimer>

class ErrorEntry;

// The error history of every active appliance, newest first, with the
// trend log of the entry whose details are open ("ErrorHistoryScreen").
// The model owns the objects of both lists. The histories are read once on
// entry; a clear reads them again 500 ms later and says what it found: an
// appliance may take the clear and still list its entries.
class ErrorHistoryDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> errorEntries READ errorEntries WRITE setErrorEntries NOTIFY errorEntriesChanged)
    Q_PROPERTY(QList<QObject *> errorTrendLogEntries READ errorTrendLogEntries WRITE setErrorTrendLogEntries NOTIFY
                   errorTrendLogEntriesChanged)

public:
    static constexpr int NotificationMs = 5000;
    static constexpr int ReloadDelayMs = 500;

    ErrorHistoryDataModel();
    ~ErrorHistoryDataModel() override;

    QList<QObject *> errorEntries() const { return m_errorEntries; }
    QList<QObject *> errorTrendLogEntries() const { return m_errorTrendLogEntries; }

    // Publishes the status-bar title and reads the histories.
    void onEntry() override;
    // Drops a pending reload.
    void onFinish() override;

    // Clears the history of every device with an error state, then reads the
    // histories again after ReloadDelayMs and shows them as read. Only then
    // does it tell the outcome: cleared when the list read back is empty;
    // otherwise that a device refused the clear, or that the devices still
    // list entries.
    Q_INVOKABLE void clearErrorHistory();
    // Shows the trend log of the entry at the index; false, with the trend
    // log as it was, for an index outside the list.
    Q_INVOKABLE bool populateErrorDetails(int index);

    // Publishes both lists empty; their objects go on a later turn of the
    // event loop.
    void clearEntries();

    // Display order: newer first; at equal time the higher priority value,
    // then the lower group. Entries without a time stamp come after every
    // stamped one.
    static bool isShownBefore(const ErrorEntry *left, const ErrorEntry *right);

public slots:
    // An equal list changes nothing; otherwise the model takes the objects,
    // publishes them and lets the replaced ones go (replaceOwnedRows).
    void setErrorEntries(const QList<QObject *> &entries);
    void setErrorTrendLogEntries(const QList<QObject *> &entries);
    // Reads the histories afresh; after a clear, tells its outcome.
    void reloadErrorHistory();

signals:
    void errorEntriesChanged(const QList<QObject *> &entries);
    void errorTrendLogEntriesChanged(const QList<QObject *> &entries);

private:
    // Reads, sorts and publishes the histories of every active device.
    void loadErrorEntries();

    QList<QObject *> m_errorEntries;
    QList<QObject *> m_errorTrendLogEntries;
    QTimer m_reloadTimer{this};
    // A clear waits for its reload to tell the outcome.
    bool m_clearPending = false;
    // A device refused the clear that waits for its reload.
    bool m_clearRefused = false;
};
