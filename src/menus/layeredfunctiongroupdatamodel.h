#pragma once

#include "menus/specializedfunctiongroupdatamodel.h"

#include <QList>
#include <QString>
#include <QTimer>

// The parameter menu of a unit whose rows are menus themselves (the cascade
// manager's), on "MultipleIconListViews": the top list shows the rows, the
// list below the rows of the highlighted top row's own menu for the unit
// (subMenuItems), under that row's name (subTitle). The second list is built
// 250 ms after the top highlight last moved, and the periodic refresh waits
// meanwhile, so that turning the dial through the top list reads nothing
// from the appliance; the periodic refresh updates the second list's values.
class LayeredFunctionGroupDataModel : public SpecializedFunctionGroupDataModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> subMenuItems READ subMenuItems WRITE setSubMenuItems NOTIFY subMenuItemsChanged)
    Q_PROPERTY(QString subTitle READ subTitle WRITE setSubTitle NOTIFY subTitleChanged)

public:
    // The unit is not owned and outlives the model.
    explicit LayeredFunctionGroupDataModel(IFunctionUnit *functionUnit);
    ~LayeredFunctionGroupDataModel() override;

    QList<QObject *> subMenuItems() const { return m_subMenuItems; }
    QString subTitle() const { return m_subTitle; }

    void onEntry() override;
    // Also on a confirm re-entry; the second list keeps its title.
    void onBackReEntry() override;
    // Also drops a pending load of the second list.
    void onExit() override;
    void publishProperties() override;
    // Refreshes the second list's values.
    void updateModelContent() override;

    // The top highlight moved to the index.
    Q_INVOKABLE void setHighlightedIndex(int index);
    // The second list's highlight moved: its row's description shows.
    Q_INVOKABLE void setHighlightedSubIndex(int index);
    // Select on the second list's row: it opens its screen once this call
    // has returned.
    Q_INVOKABLE void setSelectedSubIndex(int index);

signals:
    void subMenuItemsChanged(const QList<QObject *> &subMenuItems);
    void subTitleChanged(const QString &subTitle);

public slots:
    // Builds the second list for the highlighted top row, then lets the
    // periodic refresh run again.
    void asyncLoadSubMenuItems();
    // Unchanged when the new list holds the same rows in the same order.
    // Otherwise the model becomes the parent of the new rows, the list is
    // published, and the replaced rows are deleted later.
    void setSubMenuItems(const QList<QObject *> &subMenuItems);
    void setSubTitle(const QString &subTitle);

private:
    // The second list of the top row at currentIndex, and its title unless
    // the title is kept; nothing when that row is no menu row.
    void loadSubMenuItems(bool withTitle);

    QTimer m_subMenuLoadTimer{this};
    QList<QObject *> m_subMenuItems;
    QString m_subTitle;
};
