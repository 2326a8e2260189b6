#pragma once

#include "app/datamodel.h"

#include <QVector>

class IMetaDataPointString;

// The names of the installation's six schedule activities, one row each
// ("Activity 1:" and the name); selecting a row opens the text editor on the
// name. The names are system-wide datapoints; the variants say which.
class ActivityNamesDataModel : public DataModel
{
    Q_OBJECT
public:
    ActivityNamesDataModel(const char *titleId, const char *descriptionId);
    ~ActivityNamesDataModel() override;

    // The page's select with its cursor: an index outside the rows only
    // moves the cursor.
    Q_INVOKABLE void setSelectedIndex(int index);

    // Rebuilds the rows.
    void onEntry() override;
    // Back from the editor: every row shows its name afresh.
    void onBackReEntry() override;

protected:
    // The name datapoints, activity 0 first; null entries are skipped but
    // keep their numbers. Not owned.
    virtual QVector<IMetaDataPointString *> activityNameDataPoints() = 0;
};

class ActivityNamesHeatingDataModel : public ActivityNamesDataModel
{
    Q_OBJECT
public:
    ActivityNamesHeatingDataModel();

protected:
    QVector<IMetaDataPointString *> activityNameDataPoints() override;
};

class ActivityNamesCoolingDataModel : public ActivityNamesDataModel
{
    Q_OBJECT
public:
    ActivityNamesCoolingDataModel();

protected:
    QVector<IMetaDataPointString *> activityNameDataPoints() override;
};
