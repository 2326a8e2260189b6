#pragma once

#include "app/datamodel.h"

#include <QTimer>

class MenuDescription;
class MenuItemRepresentation;

// The model of every list-shaped menu screen: shows the rows of one menu
// description, rebuilt each time the screen is entered or re-entered, and
// activates the row the user selects on the next turn of the event loop.
// While it is on top it refreshes the rows' values every 5000 ms, for
// function-unit based menus only.
class GenericMenuDataModel : public DataModel
{
    Q_OBJECT
public:
    // Null shows an empty menu.
    explicit GenericMenuDataModel(MenuDescription *menuDescription);
    ~GenericMenuDataModel() override;

    MenuDescription *menuDescription() const { return m_menuDescription; }
    void setMenuDescription(MenuDescription *menuDescription);

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;
    void publishProperties() override;
    // Two menu models are the same screen when their menus have the same
    // name, letter case counting.
    bool isSameAs(const std::shared_ptr<DataModel> &other) override;

    // The row at the index (a negative one counts as 0) becomes current and
    // is activated once this call has returned.
    Q_INVOKABLE virtual void setSelectedIndex(int index);
    virtual void activateItem(MenuItemRepresentation *item);

public slots:
    // Refreshes the values of the rows shown; their visibility stays.
    void updateMenuItems();

protected:
    // The rows as the description builds them.
    virtual QList<QObject *> buildMenuItems();
    // onEntry and onBackReEntry after the check for a description.
    void enterMenu();
    void reEnterMenu();
    // The rows built anew; a highlight past the new last row goes to the
    // first row, the properties are published, then it goes to the last.
    void rebuildMenuItems();
    // The periodic refresh of the rows' values: connected once, for a model
    // whose description is found after construction; started on entry.
    void connectItemRefresh();
    void startItemRefresh();
    // Runs the row's activateItem once the caller (the page) has returned,
    // since a selection may replace this screen; dropped when the model or
    // the row is gone by then.
    void activateLater(MenuItemRepresentation *item);

private:
    MenuDescription *m_menuDescription = nullptr;
    QTimer m_itemRefreshTimer{this};
};
