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

    // openGenericLists for the unit.
    void onSelected() override;
};
