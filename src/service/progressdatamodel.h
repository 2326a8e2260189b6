#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QString>

class IMetaDataPoint;
class IProgressState;

// The model of "ProgressScreen": a long operation of a device (deaeration,
// gas calibration) with its percentage, remaining time, current stage and
// one live datapoint, refreshed from the device's progress state 500 ms
// after entry and then every 5000 ms while the screen is on top. It asks for
// the user's attention from entry to exit, so installer access does not
// expire while the progress is watched.
//
// A wizard's progress step derives from it: it sets the hint and the
// sections (SectionModel objects it owns, through setSectionList), and
// allows and implements abort and dismiss. The page offers abort on back
// (with a confirmation showing confirmAbortText) and dismiss on select.
class ProgressDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QList<QObject *> sectionList READ sectionList WRITE setSectionList NOTIFY sectionListChanged)
    Q_PROPERTY(QString statusText READ statusText WRITE setStatusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString datapointLabel READ datapointLabel WRITE setDatapointLabel NOTIFY datapointLabelChanged)
    Q_PROPERTY(QString progressLabel READ progressLabel WRITE setProgressLabel NOTIFY progressLabelChanged)
    Q_PROPERTY(QString timeRemaining READ timeRemaining WRITE setTimeRemaining NOTIFY timeRemainingChanged)
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)

public:
    // Neither is owned and both must outlive the model; either may be null.
    ProgressDataModel(IProgressState *progressState, IMetaDataPoint *dataPoint);
    ~ProgressDataModel() override;

    int progress() const { return m_progress; }
    QList<QObject *> sectionList() const { return m_sectionList; }
    QString statusText() const { return m_statusText; }
    QString datapointLabel() const { return m_datapointLabel; }
    QString progressLabel() const { return m_progressLabel; }
    QString timeRemaining() const { return m_timeRemaining; }
    QString hintText() const { return m_hintText; }

    IProgressState *progressState() const { return m_progressState; }
    IMetaDataPoint *dataPoint() const { return m_dataPoint; }

    void onEntry() override;
    void onExit() override;
    // Reads the percentage and the remaining time (each kept when it cannot
    // be read) and the datapoint's value.
    void updateModelContent() override;

    Q_INVOKABLE virtual bool isAbortAllowed();
    Q_INVOKABLE virtual void abort();
    Q_INVOKABLE virtual QString confirmAbortText();
    Q_INVOKABLE virtual bool isDismissAllowed();
    Q_INVOKABLE virtual void dismiss();

    // "07:05": whole minutes (any number of digits, at least two) and
    // seconds.
    static QString formatRemainingTime(int seconds);

signals:
    void progressChanged(int progress);
    void sectionListChanged(const QList<QObject *> &sectionList);
    void statusTextChanged(const QString &statusText);
    void datapointLabelChanged(const QString &datapointLabel);
    void progressLabelChanged(const QString &progressLabel);
    void timeRemainingChanged(const QString &timeRemaining);
    void hintTextChanged(const QString &hintText);

public slots:
    // The label "42%", and as status the name of the first section that ends
    // at or after the progress (kept when none does).
    virtual void updateStatus(int progress);

    void setProgress(int progress);
    // The list does not own the sections.
    void setSectionList(const QList<QObject *> &sectionList);
    void setStatusText(const QString &statusText);
    void setDatapointLabel(const QString &datapointLabel);
    void setProgressLabel(const QString &progressLabel);
    void setTimeRemaining(const QString &timeRemaining);
    void setHintText(const QString &hintText);

private:
    int m_progress = 0;
    QList<QObject *> m_sectionList;
    QString m_statusText;
    QString m_progressLabel;
    QString m_timeRemaining;
    QString m_datapointLabel;
    QString m_hintText;
    IMetaDataPoint *m_dataPoint;
    IProgressState *m_progressState;
};
