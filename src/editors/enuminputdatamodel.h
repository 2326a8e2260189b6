#pragma once

#include "app/datamodel.h"

#include <QString>

class IMetaDataPointEnum;

// The editor of one enumeration datapoint on "EnumParameterScreen": the
// texts of the values the device accepts, the current one marked, the chosen
// one written on confirmation. An empty title or description is taken from
// the object dictionary when the editor opens.
//
// So far only what opens it: the datapoint and the given texts; the value
// list and the write come with the editors.
class EnumInputDataModel : public DataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description);
    ~EnumInputDataModel() override;

    IMetaDataPointEnum *dataPoint() const { return m_dataPoint; }
    QString givenTitle() const { return m_givenTitle; }
    QString givenDescription() const { return m_givenDescription; }

private:
    IMetaDataPointEnum *m_dataPoint;
    QString m_givenTitle;
    QString m_givenDescription;
};
