#pragma once

#include "editors/datapointinputdatamodel.h"

#include <QString>

class IMetaDataPointEnum;

// The editor of one enumeration datapoint on "EnumParameterScreen": the
// texts of the values the device accepts, the current one marked, the chosen
// one written on confirmation. An empty title or description is taken from
// the object dictionary when the editor opens.
//
// So far only what opens it: the datapoint, the given texts and the title and
// description of the editor base; the value list and the write come with the
// enumeration editor.
class EnumInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description);
    ~EnumInputDataModel() override;

    IMetaDataPointEnum *dataPoint() const { return m_dataPoint; }

private:
    IMetaDataPointEnum *m_dataPoint;
};
