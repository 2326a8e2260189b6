#pragma once

#include "app/datamodel.h"

#include <QList>
#include <QTimer>
#include <QVariantMap>

class FunctionUnit;
class INode;
class SpecializedFunctionGroupRepresentation;

// The home screen of every installation that is not shown as a graphical
// cascade, on the page "MainScreen": a grid of the installation's tiles
// beside the detail panel of the highlighted one.
//
// Entry builds the tiles in a fixed order (overview tiles over the anchor
// unit, holiday, operating mode, then producers, cascades, water pressure,
// buffer, primary hot water, zones and outdoor sensors), each made by the
// tile factory by its class name. Until a class is registered there, a tile
// of a unit gets the tile base over its unit and an overview tile is left
// out. The tiles refresh with the screen (1 ms after entry, then every
// updateInterval); the details of the highlighted tile load 250 ms after
// the highlight rests, and the periodic refresh then counts from there.
// The tile list is kept until the screen is entered anew (going back to it
// keeps it) and published only when it changed.
class MainScreenDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap detailItems READ detailItems WRITE setDetailItems NOTIFY detailItemsChanged)

public:
    static constexpr int DetailDelayMs = 250;

    MainScreenDataModel();
    ~MainScreenDataModel() override;

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;
    // Every tile's state, then the details of the highlighted one.
    void updateModelContent() override;

    QVariantMap detailItems() const { return m_detailItems; }
    // The tiles in grid order (also the published menuItems).
    const QList<SpecializedFunctionGroupRepresentation *> &statusOverviewItems() const { return m_tiles; }

    // The page's highlight moved: the details follow 250 ms after it rests.
    // An index at or beyond the end does nothing.
    Q_INVOKABLE void setHighlightedIndex(int index);
    // Opens what the tile at the index stands for; nothing outside the list.
    Q_INVOKABLE void setSelectedIndex(int index);

signals:
    void detailItemsChanged(const QVariantMap &detailItems);

public slots:
    // Stores and signals only a map that differs.
    void setDetailItems(const QVariantMap &detailItems);
    // Builds the tile list anew; the tiles shown so far go once the new list
    // is published.
    void populateMainScreen();
    // The details of the highlighted tile, a refresh, and the periodic
    // refresh restarted with the full interval.
    void asyncLoadDetailItems();

private:
    // The tiles by the fixed order, made anew.
    QList<SpecializedFunctionGroupRepresentation *> buildTiles() const;
    void refreshDetails();
    bool isIndexInRange(int index) const { return index >= 0 && index < m_tiles.size(); }
    void connectDetailTimer();

    QList<SpecializedFunctionGroupRepresentation *> m_tiles;
    QVariantMap m_detailItems;
    QTimer m_detailTimer{this};
    QMetaObject::Connection m_detailConnection;
};
