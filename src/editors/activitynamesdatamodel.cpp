/*
 * Builds the activity-name pages: on each entry every name datapoint the variant supplies becomes
 * one menu row, numbered from 1 by its place in the list. A return from the editor only refreshes
 * the row values, and a selection sets the cursor before opening the row. The heating and cooling
 * variants differ only in their texts and in which mapper list of name datapoints they hand over.
 */
#include "editors/activitynamesdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "datapoints/imetadatapointstring.h"
#include "system/functionunitmapper.h"

ActivityNamesDataModel::ActivityNamesDataModel(const char *titleId, const char *descriptionId)
    : DataModel(QString(), QString())
{
    setTitle(qtTrId(titleId));
    setDescription(qtTrId(descriptionId));
}

ActivityNamesDataModel::~ActivityNamesDataModel() = default;

void ActivityNamesDataModel::onEntry()
{
    DataModel::onEntry();
    // Each entry starts the cursor on the first row.
    setCurrentIndex(0);
    const QString label = qtTrId("ACTIVITY_NAME");
    QList<QObject *> rows;
    int number = 0;
    for (IMetaDataPointString *dataPoint : activityNameDataPoints()) {
        // The number is counted before the null check, so a skipped datapoint still uses up its
        // number: with the second datapoint null, the rows read 1 and 3.
        ++number;
        if (!dataPoint)
            continue;
        MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, false);
        if (!row)
            continue;
        // The row label ends in a colon; the editor's title is the same text without it.
        row->setName(label + QStringLiteral(" %1:").arg(number));
        // The names belong to the installation, not to the appliance that
        // keeps them: the editor is titled with the activity alone.
        row->setEditorTitle(label + QStringLiteral(" %1").arg(number));
        rows.append(row);
    }
    // A second entry (the navigation's refresh) replaces the rows, so the
    // names are never listed twice.
    setMenuItems(rows);
    publishProperties();
}

void ActivityNamesDataModel::onBackReEntry()
{
    DataModel::onBackReEntry();
    // The rows are not rebuilt here; only their shown values are read again.
    updateRowValues(menuItems());
}

void ActivityNamesDataModel::setSelectedIndex(int index)
{
    setCurrentIndex(index);
    selectMenuRow(index);
}

ActivityNamesHeatingDataModel::ActivityNamesHeatingDataModel()
    : ActivityNamesDataModel("ACTIVITY_NAMES_HEATING_TITLE", "ACTIVITY_NAMES_HEATING_SET_DESCRIPTION")
{}

QVector<IMetaDataPointString *> ActivityNamesHeatingDataModel::activityNameDataPoints()
{
    return FunctionUnitMapper::instance()->getHeatingActivityNameDataPoints();
}

ActivityNamesCoolingDataModel::ActivityNamesCoolingDataModel()
    : ActivityNamesDataModel("ACTIVITY_NAMES_COOLING_TITLE", "ACTIVITY_NAMES_COOLING_SET_DESCRIPTION")
{}

QVector<IMetaDataPointString *> ActivityNamesCoolingDataModel::activityNameDataPoints()
{
    return FunctionUnitMapper::instance()->getCoolingActivityNameDataPoints();
}
