/*
 * Holds the four texts of the landing page. Each setter stores its value and emits the matching
 * change signal only when the value differs.
 */
#include "service/preparationlandingdatamodel.h"

PreparationLandingDataModel::PreparationLandingDataModel()
    : DataModel(QString(), QString())
{}

PreparationLandingDataModel::~PreparationLandingDataModel() = default;

void PreparationLandingDataModel::setHintText(const QString &hintText)
{
    if (hintText == m_hintText)
        return;
    m_hintText = hintText;
    emit hintTextChanged(m_hintText);
}

void PreparationLandingDataModel::setTaskDescription(const QString &taskDescription)
{
    if (taskDescription == m_taskDescription)
        return;
    m_taskDescription = taskDescription;
    emit taskDescriptionChanged(m_taskDescription);
}

void PreparationLandingDataModel::setCheckList(const QStringList &checkList)
{
    if (checkList == m_checkList)
        return;
    m_checkList = checkList;
    emit checkListChanged(m_checkList);
}

void PreparationLandingDataModel::setLeadTimeInfo(const QString &leadTimeInfo)
{
    if (leadTimeInfo == m_leadTimeInfo)
        return;
    m_leadTimeInfo = leadTimeInfo;
    emit leadTimeInfoChanged(m_leadTimeInfo);
}
