#include "service/errorhistorydatamodel.h"

#include "app/ownedrows.h"

ErrorHistoryDataModel::ErrorHistoryDataModel()
    : DataModel(qtTrId("ERROR_HISTORY_TITLE"), qtTrId("ERROR_HISTORY_DESCRIPTION"))
{}

ErrorHistoryDataModel::~ErrorHistoryDataModel()
{
    // The page that showed the entries is gone with the screen.
    const QList<QObject *> entries = m_errorEntries + m_errorTrendLogEntries;
    m_errorEntries.clear();
    m_errorTrendLogEntries.clear();
    qDeleteAll(entries);
}

void ErrorHistoryDataModel::clearEntries()
{
    setErrorTrendLogEntries({});
    setErrorEntries({});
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
