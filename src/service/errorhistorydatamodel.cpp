#include "service/errorhistorydatamodel.h"

ErrorHistoryDataModel::ErrorHistoryDataModel()
    : DataModel(qtTrId("ERROR_HISTORY_TITLE"), qtTrId("ERROR_HISTORY_DESCRIPTION"))
{}

ErrorHistoryDataModel::~ErrorHistoryDataModel()
{
    clearEntries();
}

void ErrorHistoryDataModel::clearEntries()
{
    // Published empty before the objects go, so that no view keeps one.
    const QList<QObject *> entries = m_errorEntries;
    const QList<QObject *> trendLog = m_errorTrendLogEntries;
    setErrorTrendLogEntries({});
    setErrorEntries({});
    qDeleteAll(trendLog);
    qDeleteAll(entries);
}

void ErrorHistoryDataModel::setErrorEntries(const QList<QObject *> &entries)
{
    if (entries == m_errorEntries)
        return;
    m_errorEntries = entries;
    for (QObject *entry : entries)
        entry->setParent(this);
    emit errorEntriesChanged(m_errorEntries);
}

void ErrorHistoryDataModel::setErrorTrendLogEntries(const QList<QObject *> &entries)
{
    if (entries == m_errorTrendLogEntries)
        return;
    m_errorTrendLogEntries = entries;
    for (QObject *entry : entries)
        entry->setParent(this);
    emit errorTrendLogEntriesChanged(m_errorTrendLogEntries);
}
