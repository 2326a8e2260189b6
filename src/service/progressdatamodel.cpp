/*
 * Feeds the progress page from an optional progress state and an optional datapoint.
 * updateModelContent applies the percentage and the remaining time only when each was read, and
 * builds the datapoint label from the short name and a value read from the device. A new
 * percentage sets the progress, and through updateStatus it also sets the percentage label and the
 * stage name. Abort and dismiss are refused or do nothing here; deriving steps override them.
 */
#include "service/progressdatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "service/sectionmodel.h"
#include "system/iprogressstate.h"

ProgressDataModel::ProgressDataModel(IProgressState *progressState, IMetaDataPoint *dataPoint)
    : DataModel(QString(), QString())
    , m_dataPoint(dataPoint)
    , m_progressState(progressState)
{}

ProgressDataModel::~ProgressDataModel() = default;

void ProgressDataModel::onEntry()
{
    // Paired with disableUserAttentionRequired in onExit.
    enableUserAttentionRequired();
}

void ProgressDataModel::onExit()
{
    disableUserAttentionRequired();
}

void ProgressDataModel::updateModelContent()
{
    if (m_progressState) {
        bool percentageRead = false;
        const int percentage = m_progressState->getProgressPercentage(&percentageRead);
        bool timeRead = false;
        const int remaining = m_progressState->getRemainingTime(&timeRead);
        if (percentageRead) {
            setProgress(percentage);
            updateStatus(percentage);
        }
        if (timeRead)
            setTimeRemaining(formatRemainingTime(remaining));
    }
    if (m_dataPoint)
        setDatapointLabel(m_dataPoint->getName(IMetaDataPoint::ShortName) + QStringLiteral(": ") +
                          m_dataPoint->getValueAsString(IMetaDataPoint::ReadFromDevice));
}

QString ProgressDataModel::formatRemainingTime(int seconds)
{
    // 425 s gives 425000 ms, which is 7 whole minutes and 5 seconds, so "07:05"; 6000 s gives
    // "100:00". Widening to qint64 keeps the product in range.
    const qint64 milliseconds = qint64(seconds) * 1000;
    const qint64 minutes = milliseconds / 60000;
    const qint64 restSeconds = (milliseconds % 60000) / 1000;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(restSeconds, 2, 10, QLatin1Char('0'));
}

void ProgressDataModel::updateStatus(int progress)
{
    setProgressLabel(QStringLiteral("%1%").arg(progress));
    for (QObject *object : qAsConst(m_sectionList)) {
        const auto *section = qobject_cast<const SectionModel *>(object);
        // The first section in list order whose end is at or above the progress wins. With ends
        // 30, 60, 100 and progress 42, the section ending at 60 names the stage. Objects that are
        // not sections are skipped.
        if (!section || section->endPercentage() < progress)
            continue;
        setStatusText(section->stageName());
        return;
    }
}

bool ProgressDataModel::isAbortAllowed()
{
    // By default nothing can be aborted or dismissed.
    return false;
}

void ProgressDataModel::abort() {}

QString ProgressDataModel::confirmAbortText()
{
    return QString();
}

bool ProgressDataModel::isDismissAllowed()
{
    return false;
}

void ProgressDataModel::dismiss() {}

void ProgressDataModel::setProgress(int progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged(m_progress);
}

void ProgressDataModel::setSectionList(const QList<QObject *> &sectionList)
{
    // The comparison is by pointer, so a new order or new objects emit, while the same objects
    // with changed contents do not.
    if (sectionList == m_sectionList)
        return;
    m_sectionList = sectionList;
    emit sectionListChanged(m_sectionList);
}

void ProgressDataModel::setStatusText(const QString &statusText)
{
    if (statusText == m_statusText)
        return;
    m_statusText = statusText;
    emit statusTextChanged(m_statusText);
}

void ProgressDataModel::setDatapointLabel(const QString &datapointLabel)
{
    if (datapointLabel == m_datapointLabel)
        return;
    m_datapointLabel = datapointLabel;
    emit datapointLabelChanged(m_datapointLabel);
}

void ProgressDataModel::setProgressLabel(const QString &progressLabel)
{
    if (progressLabel == m_progressLabel)
        return;
    m_progressLabel = progressLabel;
    emit progressLabelChanged(m_progressLabel);
}

void ProgressDataModel::setTimeRemaining(const QString &timeRemaining)
{
    if (timeRemaining == m_timeRemaining)
        return;
    m_timeRemaining = timeRemaining;
    emit timeRemainingChanged(m_timeRemaining);
}

void ProgressDataModel::setHintText(const QString &hintText)
{
    if (hintText == m_hintText)
        return;
    m_hintText = hintText;
    emit hintTextChanged(m_hintText);
}
