#pragma once

#include "editors/enuminputdatamodel.h"

class IMetaDataPointEnumScratchPad;

// The first step of the gas type choice, on "EnumParameterScreen": the gas
// types of the datapoint, the current one marked. Over a scratch pad the
// choice only fills its buffer; the confirmation step writes it. Each entry
// reloads the buffer from the appliance, dropping a choice not confirmed.
class GasTypeSelectionDataModel : public EnumInputDataModel
{
    Q_OBJECT
public:
    // Empty texts come from the dictionary. The datapoint is not owned.
    GasTypeSelectionDataModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description);
    ~GasTypeSelectionDataModel() override;

    void onEntry() override;
    // 2 while the buffer reads 0 (no gas type chosen); 0 otherwise, and for
    // a datapoint that is missing or no scratch pad.
    int getWizardRelevanceLevel() override;

private:
    IMetaDataPointEnumScratchPad *scratchPad() const;
};
