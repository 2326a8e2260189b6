#pragma once

#include "editors/datapointinputdatamodel.h"

#include <QString>
#include <QStringList>

class IMetaDataPointEnum;

// The editor of one enumeration datapoint on "EnumParameterScreen": the
// texts of the values the device accepts (its properties record's minimum to
// maximum, in dictionary order), the current one marked by currentIndex (-1
// when its text is not listed or cannot be read), the chosen one written at
// once by setSelectedIndex; the page then leaves with confirmAndExit. Back
// and menu write nothing.
//
// The datapoint is read on entry only. A missing datapoint or one of another
// kind is logged on entry and on select, and nothing is written.
class EnumInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList valueList READ valueList WRITE setValueList NOTIFY valueListChanged)

public:
    // The datapoint is not owned.
    EnumInputDataModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description);
    ~EnumInputDataModel() override;

    IMetaDataPointEnum *dataPoint() const { return m_dataPoint; }
    QStringList valueList() const { return m_valueList; }

    // Writes the text of the entry (a negative index counts as 0; one past
    // the list writes nothing). A blocking write; the datapoint logs a
    // failure or a text it does not know.
    Q_INVOKABLE void setSelectedIndex(int index);

    void onEntry() override;

signals:
    void valueListChanged(const QStringList &valueList);

public slots:
    void setValueList(const QStringList &valueList);

private:
    IMetaDataPointEnum *m_dataPoint;
    QStringList m_valueList;
};

// The enumeration editor of a zone's icon: besides the texts, each value's
// picture, plain (iconList) and highlighted (iconSelectedList), entry by
// entry with valueList. A value without a picture of its own gets the
// default one.
class ZoneIconDataModel : public EnumInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList iconList READ iconList WRITE setIconList NOTIFY iconListChanged)
    Q_PROPERTY(QStringList iconSelectedList READ iconSelectedList WRITE setIconSelectedList NOTIFY
                   iconSelectedListChanged)

public:
    ZoneIconDataModel(IMetaDataPointEnum *dataPoint, const QString &title, const QString &description);
    ~ZoneIconDataModel() override;

    QStringList iconList() const { return m_iconList; }
    QStringList iconSelectedList() const { return m_iconSelectedList; }

    void onEntry() override;

signals:
    void iconListChanged(const QStringList &iconList);
    void iconSelectedListChanged(const QStringList &iconSelectedList);

public slots:
    void setIconList(const QStringList &iconList);
    void setIconSelectedList(const QStringList &iconSelectedList);

private:
    QStringList m_iconList;
    QStringList m_iconSelectedList;
};
