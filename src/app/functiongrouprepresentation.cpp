/*
 * Builds the entry's texts from the unit: generic title and description first, then the unit's
 * name and its node's display name as the section name.
 */
#include "app/functiongrouprepresentation.h"

#include "datapoints/inode.h"
#include "system/functionunit.h"

FunctionGroupRepresentation::FunctionGroupRepresentation(FunctionUnit *unit)
    : MenuItemRepresentation(nullptr)
    , m_unit(unit)
{
    // Set before the null check, so an entry without a unit keeps these texts.
    setName(qtTrId("GENERIC_PARAMS_EDIT_TITLE"));
    setDescription(qtTrId("GENERIC_PARAMS_EDIT_DESCRIPTION"));
    if (!m_unit)
        return;
    if (INode *node = m_unit->getNode())
        setParentName(node->getDisplayName());
    // The unit's name replaces the generic title; the description stays generic.
    setName(m_unit->getName());
}

FunctionGroupRepresentation::~FunctionGroupRepresentation() = default;

void FunctionGroupRepresentation::setParentName(const QString &parentName)
{
    // Emits only on a real change, so bindings are not refreshed for nothing.
    if (m_parentName == parentName)
        return;
    m_parentName = parentName;
    emit parentNameChanged(m_parentName);
}
