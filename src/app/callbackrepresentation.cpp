/*
 * A row with no function unit (null is passed to the base) whose selection runs the stored
 * callback when one is set.
 */
#include "app/callbackrepresentation.h"

CallbackRepresentation::CallbackRepresentation()
    : MenuItemRepresentation(nullptr)
{}

void CallbackRepresentation::onSelected()
{
    if (m_callback)
        m_callback();
}
