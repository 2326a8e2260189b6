#pragma once

#include "app/datamodel.h"

#include <QStringList>
#include <QVector>

class IMetaDataPoint;

// The installer's search for a datapoint of the whole installation by its
// symbolic name (five characters). The candidates are the counters,
// parameters and signals of every access level of every unit, sorted by
// device display name, then symbolic name; the page offers the characters in
// use at each position and asks for the names matching its pattern, "*"
// standing for any one character. At most 30 matches become rows, grouped by
// device; a row opens the editor of its datapoint, read-only where the
// current access level may not write it.
class SearchDatapointsDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString helpText READ helpText WRITE setHelpText NOTIFY helpTextChanged)
    Q_PROPERTY(QStringList availableSymbolicNames READ availableSymbolicNames WRITE setAvailableSymbolicNames NOTIFY
                   availableSymbolicNamesChanged)
    Q_PROPERTY(QStringList filteredSymbolicNames READ filteredSymbolicNames WRITE setFilteredSymbolicNames NOTIFY
                   filteredSymbolicNamesChanged)

public:
    // Rows shown at most.
    static constexpr int MaximumResults = 30;

    SearchDatapointsDataModel();
    ~SearchDatapointsDataModel() override;

    QString helpText() const { return m_helpText; }
    QStringList availableSymbolicNames() const { return m_availableSymbolicNames; }
    QStringList filteredSymbolicNames() const { return m_filteredSymbolicNames; }
    // Not owned; the nodes own them.
    const QVector<IMetaDataPoint *> &candidates() const { return m_candidates; }
    const QVector<IMetaDataPoint *> &found() const { return m_found; }

    // Keeps the candidates whose symbolic names match the pattern as a whole:
    // "*" stands for any one character, every other character for itself.
    Q_INVOKABLE void findDatapoints(const QString &searchTerm);
    // The rows of the first 30 matches, replacing those shown.
    Q_INVOKABLE void loadFoundDatapoints();
    // Selects the row; an index outside the rows does nothing.
    Q_INVOKABLE void setSelectedIndex(int index);

    // Gathers the candidates and matches all of them ("*****").
    void onEntry() override;
    // Back from an editor: the rows read their values afresh.
    void onBackReEntry() override;
    void onConfirmReEntry() override;
    void onExit() override;

signals:
    void helpTextChanged(const QString &helpText);
    void availableSymbolicNamesChanged(const QStringList &availableSymbolicNames);
    void filteredSymbolicNamesChanged(const QStringList &filteredSymbolicNames);

public slots:
    void setHelpText(const QString &helpText);
    void setAvailableSymbolicNames(const QStringList &availableSymbolicNames);
    void setFilteredSymbolicNames(const QStringList &filteredSymbolicNames);

private:
    void gatherCandidates();

    QString m_helpText;
    QVector<IMetaDataPoint *> m_candidates;
    QVector<IMetaDataPoint *> m_found;
    QStringList m_availableSymbolicNames;
    QStringList m_filteredSymbolicNames;
};
