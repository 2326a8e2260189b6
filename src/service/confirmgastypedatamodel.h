#pragma once

#include "app/callbackconfirmdatamodel.h"

#include <memory>

class IMetaDataPoint;
class IMetaDataPointEnumScratchPad;

// The second step of the gas type choice, on "ConfirmScreen": names the type
// chosen in the scratch pad and, once confirmed, writes it to the appliance.
// A buffer of 0 (no type) is refused: the step goes back at once. After a
// successful write the step leaves by itself, unless the appliance's current
// error is the gas type error (group 0x14, code 0x28): it then stays until
// that error is gone. A failed write is told and leaves the choice pending.
class ConfirmGasTypeDataModel : public CallbackConfirmDataModel
{
    Q_OBJECT
public:
    // The datapoint is shared with the opener (a scratch pad that outlives
    // the model is handed in with a no-op deleter); null, or a datapoint
    // that is no scratch pad, confirms nothing.
    explicit ConfirmGasTypeDataModel(std::shared_ptr<IMetaDataPoint> scratchPad);
    ~ConfirmGasTypeDataModel() override;

    void onEntry() override;
    // 2 while a choice waits for confirmation, else 0.
    int getWizardRelevanceLevel() override;
    // Leaves once nothing is pending and the gas type error is not current.
    void updateModelContent() override;
    // The step leaves by itself (updateModelContent).
    void clearPage() override;

private:
    void confirmed();

    std::shared_ptr<IMetaDataPoint> m_dataPoint;
    IMetaDataPointEnumScratchPad *m_scratchPad;
};
