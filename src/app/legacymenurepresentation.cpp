/*
 * Base for fixed-screen menu rows: made without a unit, it only adds a helper that sets translated
 * name and description.
 */
#include "app/legacymenurepresentation.h"

LegacyMenuRepresentation::LegacyMenuRepresentation()
    : MenuItemRepresentation(nullptr)
{}

LegacyMenuRepresentation::~LegacyMenuRepresentation() = default;

void LegacyMenuRepresentation::setTexts(const char *titleId, const char *descriptionId)
{
    setName(qtTrId(titleId));
    setDescription(qtTrId(descriptionId));
}
