#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class IMetaDataPoint;
class INode;
class MetaDataPointRepresentation;

// The model of screens that show several named lists side by side: a
// selector on top names the lists (modelNames), the list below shows the rows
// of the chosen one (listItems). The page calls modelNameChanged whenever the
// selector moves, indexChanged whenever the row highlight moves and
// indexSelected on a select press. A newly chosen list is built 500 ms after
// the last move, so that turning the dial through the selector builds only
// the list it stops at; its description shows at once.
//
// Subclasses name the lists (loadModelNames, filling modelNames and one
// description per list) and build the rows of one list (populateModelAtIndex,
// filling the rows). Rows become children of the model. A republished list
// replaces the old one first; the old rows it no longer holds are deleted
// later, so that QML never holds a freed row.
class GenericMultipleListViewsModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList modelNames READ modelNames WRITE setModelNames NOTIFY modelNamesChanged)
    Q_PROPERTY(int currentModelIndex READ currentModelIndex WRITE setCurrentModelIndex NOTIFY currentModelIndexChanged)
    Q_PROPERTY(bool modelPreselected READ modelPreselected WRITE setmodelPreselected NOTIFY modelPreselectedChanged)
    Q_PROPERTY(QString helpText READ helpText WRITE setHelpText NOTIFY helpTextChanged)
    Q_PROPERTY(QList<QObject *> listItems READ listItems WRITE setListItems NOTIFY listItemsChanged)

public:
    GenericMultipleListViewsModel();
    ~GenericMultipleListViewsModel() override;

    QStringList modelNames() const { return m_modelNames; }
    int currentModelIndex() const { return m_currentModelIndex; }
    bool modelPreselected() const { return m_modelPreselected; }
    QString helpText() const { return m_helpText; }
    QList<QObject *> listItems() const { return m_listItems; }

    void onEntry() override;
    // Rebuilds the chosen list when reloadOnBackReEntry is set, else only
    // refreshes the values shown.
    void onBackReEntry() override;
    // Drops a pending load.
    void onExit() override;
    // Publishes the rows when they are not the list shown.
    void publishProperties() override;
    void updateModelContent() override;

    // The row highlight moved; range is the number of rows the page shows.
    Q_INVOKABLE virtual void indexChanged(int index, int range);
    // The selector moved to the list at modelIndex.
    Q_INVOKABLE void modelNameChanged(int modelIndex);
    // Select pressed on the highlighted row: datapoint rows open their editor.
    Q_INVOKABLE virtual void indexSelected(int index);

signals:
    void modelNamesChanged(const QStringList &modelNames);
    void currentModelIndexChanged(int currentModelIndex);
    void modelPreselectedChanged(bool modelPreselected);
    void helpTextChanged(const QString &helpText);
    void listItemsChanged(const QList<QObject *> &listItems);

public slots:
    void setModelNames(const QStringList &modelNames);
    void setCurrentModelIndex(int currentModelIndex);
    void setmodelPreselected(bool modelPreselected);
    void setHelpText(const QString &helpText);
    // Unchanged when the new list holds the same rows in the same order.
    // Otherwise the model becomes the parent of the new rows, the list is
    // published, and the replaced rows it no longer holds are deleted later.
    void setListItems(const QList<QObject *> &listItems);
    // Builds and publishes the rows of the chosen list.
    virtual void asyncLoadModel();

protected:
    // Fills the rows of the list at the index.
    virtual void populateModelAtIndex(int index) = 0;
    // Fills modelNames and the list descriptions (without signals).
    virtual void loadModelNames() = 0;

    // Appends the row of the node's datapoint, of the datapoint's kind and
    // numbered as an array element; nothing when the node lacks it.
    void appendNodeDatapointItem(INode *node, uint16_t objectIndex, int subIndex, bool readOnly);
    // Appends the row of the datapoint's kind, numbered as an array element,
    // and returns it; nothing (null) for a null datapoint or a kind without a
    // row.
    MetaDataPointRepresentation *appendDatapointItem(IMetaDataPoint *dataPoint, bool readOnly);
    // Appends a row built by the subclass; the model becomes its parent.
    void appendRow(QObject *row);
    // Refreshes only the datapoint rows around the highlight that the page
    // can show.
    void updateVisibleItems();

    QStringList m_modelNames;
    QStringList m_listDescriptions;
    // The rows of the chosen list as built, published by publishProperties.
    QList<QObject *> m_rows;
    bool m_reloadOnBackReEntry = false;
    int m_visibleRange = 8;

private:
    QTimer m_loadTimer{this};
    int m_currentModelIndex = 0;
    bool m_modelPreselected = false;
    QString m_helpText;
    QList<QObject *> m_listItems;
};
