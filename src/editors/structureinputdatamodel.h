#pragma once

#include "editors/datapointinputdatamodel.h"

class IMetaDataPointStructure;
class KVOstruct;
class StructureField;

// Shows the fields of one structure datapoint (the data of the room unit
// linked to a zone) on "ListViewMenu": one read-only row per field with its
// name and its value as text. Nothing is ever written; select on a row does
// nothing. The rows are built anew on every entry and left alone by the
// periodic refresh.
class StructureInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    StructureInputDataModel(IMetaDataPointStructure *dataPoint, const QString &title, const QString &description);
    ~StructureInputDataModel() override;

    // The text a row shows for the field of the value, in a structure of
    // that name; empty for a field of no kind shown (a time of day, a
    // number of more than 32 bits).
    static QString fieldText(const KVOstruct &value, int index, const StructureField *field,
                             const QString &structureName);

public slots:
    void onEntry() override;
    void publishProperties() override;
    void updateModelContent() override;

private:
    IMetaDataPointStructure *m_structure;
};
