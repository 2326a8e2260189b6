#pragma once

#include "app/datamodel.h"

#include <QString>
#include <QTimer>

class IGasCalibrationWizard;

// The gas calibration wizard's step after a successful calibration, on
// "CompletionScreen": select confirms the result and leaves; without a
// press the step does so by itself 10 s after entry.
class GasCalibrationFinishedDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)
    Q_PROPERTY(QString completionText READ completionText WRITE setCompletionText NOTIFY completionTextChanged)

public:
    // Not owned; may be null (then the step is never due and select does
    // nothing).
    explicit GasCalibrationFinishedDataModel(IGasCalibrationWizard *wizard);
    ~GasCalibrationFinishedDataModel() override;

    QString hintText() const { return m_hintText; }
    QString completionText() const { return m_completionText; }

    void onEntry() override;
    void onExit() override;
    int getWizardRelevanceLevel() override;
    void handleSelectPress() override;

    // For tests: the timer that leaves the step.
    QTimer &exitTimer() { return m_exitTimer; }

signals:
    void hintTextChanged(const QString &hintText);
    void completionTextChanged(const QString &completionText);

public slots:
    void setHintText(const QString &hintText);
    void setCompletionText(const QString &completionText);
    // Confirms the result to the wizard and leaves.
    void exitScreen();

private:
    QString m_hintText;
    QString m_completionText;
    IGasCalibrationWizard *m_wizard;
    QTimer m_exitTimer;
};
