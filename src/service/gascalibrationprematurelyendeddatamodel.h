#pragma once

#include "app/datamodel.h"

#include <QString>

class IGasCalibrationWizard;

// The gas calibration wizard's step after a calibration that ended early,
// on "CompletionScreen": stays until select confirms the result and leaves.
class GasCalibrationPrematurelyEndedDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)
    Q_PROPERTY(QString completionText READ completionText WRITE setCompletionText NOTIFY completionTextChanged)

public:
    // Not owned; may be null (then the step is never due and select does
    // nothing).
    explicit GasCalibrationPrematurelyEndedDataModel(IGasCalibrationWizard *wizard);
    ~GasCalibrationPrematurelyEndedDataModel() override;

    QString hintText() const { return m_hintText; }
    QString completionText() const { return m_completionText; }

    void onEntry() override;
    int getWizardRelevanceLevel() override;
    void handleSelectPress() override;

signals:
    void hintTextChanged(const QString &hintText);
    void completionTextChanged(const QString &completionText);

public slots:
    void setHintText(const QString &hintText);
    void setCompletionText(const QString &completionText);

private:
    QString m_hintText;
    QString m_completionText;
    IGasCalibrationWizard *m_wizard;
};
