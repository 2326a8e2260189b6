#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The home screen of an installation run by a cascade manager, on the page
// "GraphicalCascadeScreen": the cascade's producers, header and heat demand
// as a picture. The picture's values come with the cascade overview; for
// now the screen shows its title.
class GraphicalCascadeDataModel : public DataModel
{
    Q_OBJECT
public:
    // The cascade manager's unit; not owned.
    explicit GraphicalCascadeDataModel(IFunctionUnit *cascadeUnit);

    IFunctionUnit *cascadeUnit() const { return m_cascadeUnit; }

private:
    IFunctionUnit *m_cascadeUnit;
};
