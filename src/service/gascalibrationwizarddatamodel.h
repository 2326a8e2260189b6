#pragma once

#include "app/datamodel.h"

class IGasCalibrationService;
class IMetaDataPoint;
class IProgressState;
class IWaterPressureService;

// The gas calibration wizard on "BackgroundOnlyScreen", over one node's
// services: it starts the appliance's calibration and follows it through
// the appliance's calibration events. Opened from the menu (manual) and by
// a calibration event of the appliance (not manual).
//
// So far only what opens it: the node's services; the wizard's steps and
// states come with the wizard.
class GasCalibrationWizardDataModel : public DataModel
{
    Q_OBJECT
public:
    // None of the pointers is owned; any may be null. The datapoint is the
    // node's 0x5013, shown while the calibration runs.
    GasCalibrationWizardDataModel(IGasCalibrationService *service, IProgressState *progressState,
                                  IMetaDataPoint *progressDataPoint, IWaterPressureService *waterPressureService,
                                  bool manual);
    ~GasCalibrationWizardDataModel() override;

    IGasCalibrationService *service() const { return m_service; }
    IProgressState *progressState() const { return m_progressState; }
    IMetaDataPoint *progressDataPoint() const { return m_progressDataPoint; }
    IWaterPressureService *waterPressureService() const { return m_waterPressureService; }
    bool isManual() const { return m_manual; }

private:
    IGasCalibrationService *m_service;
    IProgressState *m_progressState;
    IMetaDataPoint *m_progressDataPoint;
    IWaterPressureService *m_waterPressureService;
    bool m_manual;
};
