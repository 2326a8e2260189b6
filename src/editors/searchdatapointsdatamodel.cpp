/*
 * Lets the installer find datapoints across all function units by their symbolic (friendly) names.
 * On entry, gatherCandidates collects each named counter, parameter and signal once, sorted, into
 * two lists that share indexes: m_candidates and m_availableSymbolicNames. findDatapoints matches
 * a pattern against the names and copies the matching datapoints into m_found. loadFoundDatapoints
 * turns the first MaximumResults of them into rows. Each step reads what the previous one
 * produced, so before gatherCandidates and findDatapoints have run the lists are empty.
 */
#include "editors/searchdatapointsdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

QString displayNameOf(IMetaDataPoint *dataPoint)
{
    // A null datapoint, or one without a node, gives an empty display name, which sorts before any
    // non-empty name.
    INode *node = dataPoint ? dataPoint->getNode() : nullptr;
    return node ? node->getDisplayName() : QString();
}

// "*" is any one character; everything else stands for itself.
QRegularExpression patternOf(const QString &searchTerm)
{
    QString expression;
    for (const QChar character : searchTerm)
        expression += character == QLatin1Char('*') ? QStringLiteral(".")
                                                      : QRegularExpression::escape(QString(character));
    // The pattern is anchored, so the whole name must match: "A*3" matches "AB3" but neither
    // "AB34" nor "XAB3".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

} // namespace

SearchDatapointsDataModel::SearchDatapointsDataModel()
    : DataModel(QString(), QString())
{
    periodicUpdateEnabled = false;
    setTitle(qtTrId("DATAPOINTS_SEARCH_TITLE"));
    setDescription(qtTrId("DATAPOINTS_SEARCH_ALL_DEVICES_THIS_APPLIANCE_DESCRIPTION"));
    setHelpText(qtTrId("DATAPOINTS_SEARCH_HELPTEXT"));
    setSectionsEnabled(true);
    publishProperties();
}

SearchDatapointsDataModel::~SearchDatapointsDataModel() = default;

void SearchDatapointsDataModel::setHelpText(const QString &helpText)
{
    if (m_helpText == helpText)
        return;
    m_helpText = helpText;
    emit helpTextChanged(m_helpText);
}

void SearchDatapointsDataModel::setAvailableSymbolicNames(const QStringList &availableSymbolicNames)
{
    if (m_availableSymbolicNames == availableSymbolicNames)
        return;
    m_availableSymbolicNames = availableSymbolicNames;
    emit availableSymbolicNamesChanged(m_availableSymbolicNames);
}

void SearchDatapointsDataModel::setFilteredSymbolicNames(const QStringList &filteredSymbolicNames)
{
    if (m_filteredSymbolicNames == filteredSymbolicNames)
        return;
    m_filteredSymbolicNames = filteredSymbolicNames;
    emit filteredSymbolicNamesChanged(m_filteredSymbolicNames);
}

void SearchDatapointsDataModel::onEntry()
{
    gatherCandidates();
    // Five wildcards match every candidate whose name is exactly five characters long.
    findDatapoints(QStringLiteral("*****"));
}

void SearchDatapointsDataModel::gatherCandidates()
{
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    QList<FunctionUnit *> units = mapper->getFunctionUnits(false);
    units += mapper->getZoneFunctionUnits(true, true, true, false);
    units += mapper->getProducerFunctionUnits();
    units += mapper->getOutdoorSensorFunctionUnits();

    struct Candidate
    {
        IMetaDataPoint *dataPoint;
        QString displayName;
        QString symbolicName;
    };
    std::vector<Candidate> candidates;
    // A datapoint reached through several units, lists or access levels is taken only at its first
    // sighting, so it appears once.
    QSet<IMetaDataPoint *> seen;
    const auto take = [&](const QVector<IMetaDataPoint *> &dataPoints) {
        for (IMetaDataPoint *dataPoint : dataPoints) {
            if (!dataPoint || seen.contains(dataPoint))
                continue;
            const QString symbolicName = dataPoint->getFriendlyName();
            // Datapoints without a symbolic name cannot be searched for and are left out.
            if (symbolicName.isEmpty())
                continue;
            seen.insert(dataPoint);
            candidates.push_back({dataPoint, displayNameOf(dataPoint), symbolicName});
        }
    };
    for (FunctionUnit *unit : qAsConst(units)) {
        if (!unit)
            continue;
        for (int accessLevel = 1; accessLevel <= 3; ++accessLevel) {
            take(unit->getCounters(accessLevel));
            take(unit->getParameters(accessLevel));
            take(unit->getSignals(accessLevel));
        }
    }
    // The sort is stable, so candidates equal in both names keep the order in which they were
    // gathered.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.displayName != b.displayName)
            return a.displayName < b.displayName;
        return a.symbolicName < b.symbolicName;
    });

    m_candidates.clear();
    QStringList names;
    // Both lists are filled in the same order, so name i belongs to m_candidates at i, which
    // findDatapoints relies on.
    for (const Candidate &candidate : candidates) {
        m_candidates.append(candidate.dataPoint);
        names.append(candidate.symbolicName);
    }
    setAvailableSymbolicNames(names);
}

void SearchDatapointsDataModel::findDatapoints(const QString &searchTerm)
{
    const QRegularExpression pattern = patternOf(searchTerm);
    m_found.clear();
    QStringList names;
    // Bounded by both sizes so that neither list is indexed past its end if their lengths differ.
    for (int i = 0; i < m_availableSymbolicNames.size() && i < m_candidates.size(); ++i) {
        if (pattern.match(m_availableSymbolicNames.at(i)).hasMatch()) {
            m_found.append(m_candidates.at(i));
            names.append(m_availableSymbolicNames.at(i));
        }
    }
    setFilteredSymbolicNames(names);
}

void SearchDatapointsDataModel::loadFoundDatapoints()
{
    const int accessLevel = InstallerMode::instance().getAccessModeInt();
    QList<QObject *> rows;
    // Only the first 30 matches, in candidate order, become rows; a datapoint that create refuses
    // is skipped, so fewer rows may appear.
    const int shown = std::min(int(m_found.size()), MaximumResults);
    for (int i = 0; i < shown; ++i) {
        IMetaDataPoint *dataPoint = m_found.at(i);
        MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, true);
        if (!row)
            continue;
        // The device's display name is used as the section; candidates were sorted by it first, so
        // rows of one device sit together.
        row->setSectionName(displayNameOf(dataPoint));
        // Found at every access level, written only at one's own.
        if (dataPoint->getWriteAccessLevel() > accessLevel)
            row->setReadOnly(true);
        rows.append(row);
    }
    setMenuItems(rows);
}

void SearchDatapointsDataModel::setSelectedIndex(int index)
{
    selectMenuRow(index);
}

void SearchDatapointsDataModel::onBackReEntry()
{
    updateRowValues(menuItems());
}

void SearchDatapointsDataModel::onConfirmReEntry()
{
    // A confirmed edit refreshes the row values the same way as going back.
    onBackReEntry();
}

void SearchDatapointsDataModel::onExit() {}
