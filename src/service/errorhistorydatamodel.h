#pragma once

#include "app/datamodel.h"

#include <QList>

// The error history of every active appliance, newest first, with the
// trend log of the entry whose details are open ("ErrorHistoryScreen").
// The model owns the objects of both lists.
//
// So far the model holds and publishes its lists; reading the histories
// into them comes with the error entries.
class ErrorHistoryDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> errorEntries READ errorEntries WRITE setErrorEntries NOTIFY errorEntriesChanged)
    Q_PROPERTY(QList<QObject *> errorTrendLogEntries READ errorTrendLogEntries WRITE setErrorTrendLogEntries NOTIFY
                   errorTrendLogEntriesChanged)

public:
    ErrorHistoryDataModel();
    ~ErrorHistoryDataModel() override;

    QList<QObject *> errorEntries() const { return m_errorEntries; }
    QList<QObject *> errorTrendLogEntries() const { return m_errorTrendLogEntries; }

    // Publishes both lists empty; their objects go on a later turn of the
    // event loop.
    void clearEntries();

public slots:
    // An equal list changes nothing; otherwise the model takes the objects,
    // publishes them and lets the replaced ones go (replaceOwnedRows).
    void setErrorEntries(const QList<QObject *> &entries);
    void setErrorTrendLogEntries(const QList<QObject *> &entries);

signals:
    void errorEntriesChanged(const QList<QObject *> &entries);
    void errorTrendLogEntriesChanged(const QList<QObject *> &entries);

private:
    QList<QObject *> m_errorEntries;
    QList<QObject *> m_errorTrendLogEntries;
};
