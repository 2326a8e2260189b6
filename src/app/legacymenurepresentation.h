#pragma once

#include "app/menuitemrepresentation.h"
#include "app/openscreen.h"

// The family of menu rows that open one fixed screen with a data model of
// their own making, rather than a menu description: error history,
// versions, tests, deaeration, firmware update and the like. Each row sets
// its texts, judges its own availability and pushes its screen with
// openScreen.
class LegacyMenuRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    LegacyMenuRepresentation();
    ~LegacyMenuRepresentation() override;

protected:
    // Name and description, translated.
    void setTexts(const char *titleId, const char *descriptionId);
};
