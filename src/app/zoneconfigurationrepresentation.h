#pragma once

#include "app/legacymenurepresentation.h"

class FunctionUnit;

// Opens the parameter menu of one zone; whoever creates it sets its name,
// description and icon.
class ZoneConfigurationRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    // Not owned.
    explicit ZoneConfigurationRepresentation(FunctionUnit *functionUnit);

    FunctionUnit *functionUnit() const { return m_functionUnit; }

    void onSelected() override;

private:
    FunctionUnit *m_functionUnit;
};
