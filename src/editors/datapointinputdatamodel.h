#pragma once

#include "app/datamodel.h"

#include <QString>

class IMetaDataPoint;

// The base of every editor of one datapoint: it binds the datapoint to the
// page and gives the page its title and description. Texts the opener gives
// are kept; an empty one is taken from the object dictionary on entry: the
// title as "<owner>: <short name>", the description as the datapoint's long
// description. The value itself is the subclass's.
//
// The texts are written in onEntry only (every subclass calls it first), and
// again on each later entry, so a text written into the model in between is
// replaced. Without a datapoint title and description stay empty, given
// texts or not. The datapoint is not owned and may be null.
class DatapointInputDataModel : public DataModel
{
    Q_OBJECT
public:
    DatapointInputDataModel(IMetaDataPoint *dataPoint, const QString &title, const QString &description);
    ~DatapointInputDataModel() override;

    void onEntry() override;

    IMetaDataPoint *metaDataPoint() const { return m_dataPoint; }
    QString givenTitle() const { return m_givenTitle; }
    QString givenDescription() const { return m_givenDescription; }

private:
    IMetaDataPoint *m_dataPoint;
    QString m_givenTitle;
    QString m_givenDescription;
};
