#pragma once

#include "app/genericmenudatamodel.h"

class IFunctionUnit;
class SpecializedFunctionGroupMenuDescription;

// The parameter menu of one function unit, on the page its menu description
// names ("ListViewMenu"): the rows the description builds for the unit, in
// sections, titled for the unit. While the screen is on top the rows'
// values are refreshed every 5000 ms; the rows themselves, and so which of
// them show, are built anew only when the screen is shown again.
//
// A unit type without a parameter menu gets the unit's generic parameter
// lists instead, 100 ms after construction (so that this screen is pushed
// first and stays below them, empty): for an installer only, a user gets a
// notice.
class SpecializedFunctionGroupDataModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    // The unit is not owned and outlives the model.
    explicit SpecializedFunctionGroupDataModel(IFunctionUnit *functionUnit);
    ~SpecializedFunctionGroupDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    void onEntry() override;
    // Also on a confirm re-entry.
    void onBackReEntry() override;
    bool isRelatedToNode(INode *node) override;
    bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit) override;

public slots:
    // openGenericLists for the unit (the lists, or a user's warning), while
    // this screen is on top.
    void goToGenericScreen();

protected:
    QList<QObject *> buildMenuItems() override;
    // The unit's menu; null when its type has none.
    SpecializedFunctionGroupMenuDescription *functionGroupMenu() const { return m_functionGroupMenu; }

private:
    IFunctionUnit *m_functionUnit;
    SpecializedFunctionGroupMenuDescription *m_functionGroupMenu = nullptr;
    QTimer m_genericScreenTimer{this};
};
