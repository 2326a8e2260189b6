#include "app/enumvaluemenuitemrepresentation.h"

#include "datapoints/imetadatapointenum.h"

EnumValueMenuItemRepresentation::EnumValueMenuItemRepresentation(IMetaDataPointEnum *dataPoint, int value)
    : m_dataPoint(dataPoint)
    , m_value(value)
{
    // The check mark is the row's state, so every entry can carry one.
    setCheckable(true);
    if (!m_dataPoint)
        return;
    setName(m_dataPoint->getDescriptionOfValue(value));
    bool ok = false;
    const int current = m_dataPoint->getValue(&ok, 0);
    setChecked(ok && current == value);
}

void EnumValueMenuItemRepresentation::onSelected()
{
    if (m_dataPoint)
        m_dataPoint->setValue(uint8_t(m_value));
}
