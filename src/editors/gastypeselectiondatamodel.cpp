#include "editors/gastypeselectiondatamodel.h"

#include "datapoints/imetadatapointenumscratchpad.h"

namespace {

constexpr int NoGasType = 0;
constexpr int MustBeShown = 2;

} // namespace

GasTypeSelectionDataModel::GasTypeSelectionDataModel(IMetaDataPointEnum *dataPoint, const QString &title,
                                                     const QString &description)
    : EnumInputDataModel(dataPoint, title, description)
{}

GasTypeSelectionDataModel::~GasTypeSelectionDataModel() = default;

IMetaDataPointEnumScratchPad *GasTypeSelectionDataModel::scratchPad() const
{
    return dynamic_cast<IMetaDataPointEnumScratchPad *>(dataPoint());
}

void GasTypeSelectionDataModel::onEntry()
{
    // The list starts from the appliance's value again.
    if (IMetaDataPointEnumScratchPad *pad = scratchPad())
        pad->loadBuffer();
    EnumInputDataModel::onEntry();
}

int GasTypeSelectionDataModel::getWizardRelevanceLevel()
{
    IMetaDataPointEnumScratchPad *pad = scratchPad();
    if (!pad)
        return 0;
    // A buffer that could not be filled from the appliance holds 0 (or the
    // last value read) and counts as what it holds.
    bool ok = false;
    return pad->getValue(&ok, 0) == NoGasType ? MustBeShown : 0;
}
