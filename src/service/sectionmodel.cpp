/*
 * Holds one progress stage's name and end percentage as Qt properties. Each setter ignores an
 * unchanged value, so its change signal fires only on a real change.
 */
#include "service/sectionmodel.h"

SectionModel::SectionModel(QObject *parent)
    : QObject(parent)
{}

SectionModel::~SectionModel() = default;

void SectionModel::setEndPercentage(int endPercentage)
{
    if (endPercentage == m_endPercentage)
        return;
    m_endPercentage = endPercentage;
    emit endPercentageChanged(m_endPercentage);
}

void SectionModel::setStageName(const QString &stageName)
{
    if (stageName == m_stageName)
        return;
    m_stageName = stageName;
    emit stageNameChanged(m_stageName);
}
