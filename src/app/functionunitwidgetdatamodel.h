#pragma once

#include "app/genericmenudatamodel.h"

class IFunctionUnit;

// The menu model of a menu built for one function unit: the rows come from
// the description's builder for that unit.
class FunctionUnitWidgetDataModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    FunctionUnitWidgetDataModel(IFunctionUnit *functionUnit, MenuDescription *menuDescription);

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    void onEntry() override;
    void onBackReEntry() override;

protected:
    QList<QObject *> buildMenuItems() override;

private:
    IFunctionUnit *m_functionUnit;
};
