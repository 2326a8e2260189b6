#pragma once

#include "app/genericmultiplelistviewsmodel.h"

#include <QList>
#include <QVector>

#include <vector>

class IFunctionUnit;
class IMetaDataPoint;

// The raw datapoints of one function unit on "MultipleListViews", in up to
// six lists: parameters, signals and counters (user and installer level
// together), then their advanced variants. Lists without datapoints are
// left out, whatever the current access level is.
class GenericFunctionGroupDataModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
    // Published for the pages; this model leaves it empty.
    Q_PROPERTY(QList<QObject *> listEntries READ listEntries WRITE setListEntries NOTIFY listEntriesChanged)

public:
    // The unit is not owned; its name is the title.
    explicit GenericFunctionGroupDataModel(IFunctionUnit *functionUnit);
    ~GenericFunctionGroupDataModel() override;

    QList<QObject *> listEntries() const { return m_listEntries; }
    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    bool isRelatedToNode(INode *node) override;
    bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit) override;

signals:
    void listEntriesChanged(const QList<QObject *> &listEntries);

public slots:
    void setListEntries(const QList<QObject *> &listEntries);

protected:
    void populateModelAtIndex(int index) override;
    void loadModelNames() override;

private:
    // One per list, parallel to modelNames.
    std::vector<QVector<IMetaDataPoint *>> m_dataPointLists;
    IFunctionUnit *m_functionUnit;
    QList<QObject *> m_listEntries;
};
