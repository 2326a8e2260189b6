#pragma once

#include "app/menuitemrepresentation.h"

class IFunctionUnit;
class MenuDescription;

// A row that opens another menu, given by its description, optionally for
// one function unit. It takes the menu's title and help text as its name and
// description. Selecting it opens the menu with the wizard model for a
// wizard, the function-unit menu model when the row has a unit, else the
// generic menu model.
class StaticMenuRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // A null description is logged, and the row then does nothing.
    StaticMenuRepresentation(MenuDescription *menuDescription, IFunctionUnit *functionUnit);
    // The registry's description of the name, its "Dummy" one for a name it
    // does not know.
    StaticMenuRepresentation(const QString &menuName, IFunctionUnit *functionUnit);

    IFunctionUnit *functionUnit() const { return m_functionUnit; }
    MenuDescription *menuDescription() const { return m_menuDescription; }

    void onSelected() override;

private:
    IFunctionUnit *m_functionUnit;
    MenuDescription *m_menuDescription;
};
