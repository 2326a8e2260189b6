#pragma once

#include "app/menuitemrepresentation.h"

class IMetaDataPointEnum;

// One value of an enumeration datapoint as a menu entry: named by the
// datapoint's text of the value, checked when the datapoint holds it;
// selected, it writes the value.
class EnumValueMenuItemRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // The datapoint is not owned; without one the entry stays blank.
    EnumValueMenuItemRepresentation(IMetaDataPointEnum *dataPoint, int value);

    int enumValue() const { return m_value; }

    void onSelected() override;

private:
    IMetaDataPointEnum *m_dataPoint;
    int m_value;
};
