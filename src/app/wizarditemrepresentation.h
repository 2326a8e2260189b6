#pragma once

#include "app/defaultmenuitemrepresentation.h"

// One step of a wizard: its model's relevance level tells whether the step
// still has to be done (2).
class WizardItemRepresentation : public DefaultMenuItemRepresentation
{
    Q_OBJECT
public:
    WizardItemRepresentation(const QString &screenName, const std::shared_ptr<DataModel> &dataModel);
};
