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
//
// A tile made anew shows the reading of its datapoint until its first
// refresh gives it its own value (the service tile's "All OK", the installer
// tile's "Off"), icon and blink. So the tiles an entry builds are published
// (menuItems) only by their first refresh, together with the details: until
// then the page keeps what it showed (nothing on a new page, tilesPending
// true). A screen covered before that refresh (the main menu opens over a
// fresh home page) runs it as soon as it is shown again, before the page is
// drawn.
class MainScreenDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap detailItems READ detailItems WRITE setDetailItems NOTIFY detailItemsChanged)
    Q_PROPERTY(bool tilesPending READ tilesPending NOTIFY tilesPendingChanged)

public:
    static constexpr int DetailDelayMs = 250;
    static constexpr int FirstRefreshDelayMs = 1;

    MainScreenDataModel();
    ~MainScreenDataModel() override;

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;
    // Every tile's state, then the details of the highlighted one.
    void updateModelContent() override;

    QVariantMap detailItems() const { return m_detailItems; }
    // The tiles of the last entry in grid order; the published menuItems
    // once they had their first refresh.
    const QList<SpecializedFunctionGroupRepresentation *> &statusOverviewItems() const { return m_tiles; }
    // Whether the tiles of the last entry wait for their first refresh to be
    // published.
    bool tilesPending() const { return m_tilesPending; }

    // The page's highlight moved: the details follow 250 ms after it rests.
    // An index at or beyond the end does nothing.
    Q_INVOKABLE void setHighlightedIndex(int index);
    // Opens what the tile at the index stands for; nothing outside the list.
    Q_INVOKABLE void setSelectedIndex(int index);

signals:
    void detailItemsChanged(const QVariantMap &detailItems);
    void tilesPendingChanged(bool tilesPending);

public slots:
    // Stores and signals only a map that differs.
    void setDetailItems(const QVariantMap &detailItems);
    // Builds the tile list anew, published by its first refresh (an empty
    // one at once); the tiles shown so far go once the new list is
    // published.
    void populateMainScreen();
    // The details of the highlighted tile, a refresh, and the periodic
    // refresh restarted with the full interval.
    void asyncLoadDetailItems();

private:
    // The tiles by the fixed order, made anew.
    QList<SpecializedFunctionGroupRepresentation *> buildTiles() const;
    void refreshDetails();
    // The tiles as menuItems, and nothing pending any more.
    void publishTiles();
    void setTilesPending(bool pending);
    bool isIndexInRange(int index) const { return index >= 0 && index < m_tiles.size(); }
    void connectDetailTimer();

    QList<SpecializedFunctionGroupRepresentation *> m_tiles;
    QVariantMap m_detailItems;
    bool m_tilesPending = false;
    QTimer m_detailTimer{this};
    // The first refresh of an entry, once the page is up.
    QTimer m_firstRefreshTimer{this};
    QMetaObject::Connection m_detailConnection;
};
