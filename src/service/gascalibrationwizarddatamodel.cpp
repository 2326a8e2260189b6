#include "service/gascalibrationwizarddatamodel.h"

GasCalibrationWizardDataModel::GasCalibrationWizardDataModel(IGasCalibrationService *service,
                                                             IProgressState *progressState,
                                                             IMetaDataPoint *progressDataPoint,
                                                             IWaterPressureService *waterPressureService, bool manual)
    : DataModel(qtTrId("BOILER_CALIBRATION_TITLE"), QString())
    , m_service(service)
    , m_progressState(progressState)
    , m_progressDataPoint(progressDataPoint)
    , m_waterPressureService(waterPressureService)
    , m_manual(manual)
{}

GasCalibrationWizardDataModel::~GasCalibrationWizardDataModel() = default;
