#pragma once

#include "app/menudescription.h"

#include <memory>

class MetaDataPointEnumScratchPad;

// "SystemSettingsGasSelectionMenu": the choice of the boiler's gas type and
// its confirmation, two steps over one scratch pad of the gas type (0x222C
// of the gas calibration unit), so that nothing reaches the appliance before
// the confirmation. The scratch pad is made on the first build that finds
// the datapoint and kept for the rest of the run (nodes are never removed,
// so its datapoint stays), even when a later build finds the unit on
// another node.
class SystemSettingsGasSelectionDescription : public MenuDescription
{
    Q_OBJECT
public:
    SystemSettingsGasSelectionDescription();
    ~SystemSettingsGasSelectionDescription() override;

    QString title() const override;
    QString description() const override;
    // The selection and the confirmation; none without the gas calibration
    // unit or its enumeration datapoint 0x222C.
    QList<QObject *> createMenuItems() override;

private:
    std::unique_ptr<MetaDataPointEnumScratchPad> m_scratchPad;
};
