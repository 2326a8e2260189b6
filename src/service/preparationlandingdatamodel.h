#pragma once

#include "app/datamodel.h"

#include <QString>
#include <QStringList>

// The model of "PreparationLandingScreen", the page before a long operation
// of a device: what to check first (a check list), what the operation does
// and how long it takes. A wizard's landing step derives from it, sets the
// texts and starts the operation in handleLongSelectPress (the page's long
// select); it may override goBack (the page's back) to cancel instead.
class PreparationLandingDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY hintTextChanged)
    Q_PROPERTY(QString taskDescription READ taskDescription WRITE setTaskDescription NOTIFY taskDescriptionChanged)
    Q_PROPERTY(QStringList checkList READ checkList WRITE setCheckList NOTIFY checkListChanged)
    Q_PROPERTY(QString leadTimeInfo READ leadTimeInfo WRITE setLeadTimeInfo NOTIFY leadTimeInfoChanged)

public:
    PreparationLandingDataModel();
    ~PreparationLandingDataModel() override;

    QString hintText() const { return m_hintText; }
    QString taskDescription() const { return m_taskDescription; }
    QStringList checkList() const { return m_checkList; }
    QString leadTimeInfo() const { return m_leadTimeInfo; }

signals:
    void hintTextChanged(const QString &hintText);
    void taskDescriptionChanged(const QString &taskDescription);
    void checkListChanged(const QStringList &checkList);
    void leadTimeInfoChanged(const QString &leadTimeInfo);

public slots:
    void setHintText(const QString &hintText);
    void setTaskDescription(const QString &taskDescription);
    void setCheckList(const QStringList &checkList);
    void setLeadTimeInfo(const QString &leadTimeInfo);

private:
    QString m_hintText;
    QString m_taskDescription;
    QStringList m_checkList;
    QString m_leadTimeInfo;
};
