#pragma once

#include "app/functiongrouprepresentation.h"

// The entry of a unit that has no tile of its own: selecting it opens the
// unit's raw datapoint lists for installers, and warns users that there is
// nothing to open.
class UnknownFunctionGroupRepresentation : public FunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit UnknownFunctionGroupRepresentation(FunctionUnit *unit);

    void onSelected() override;

    // Installer access and above: the unit's generic lists on
    // "MultipleListViews"; a user gets the warning "ACTION_NO_AVAILABLE".
    // Nothing without a unit.
    static void openGenericLists(FunctionUnit *unit);
};
